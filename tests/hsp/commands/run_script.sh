#!/usr/bin/env bash
# One command script in the real interpreter, then its check:
#   run_script.sh STATE RUNTIME CHECKER WORK DLL_DIR SCRIPT 32|64 COMMAND...
# copies SCRIPT, trace.as and DLL_DIR's header and DLLs into WORK, writes the
# starting pixels there, compiles and runs SCRIPT in RUNTIME through
# hsp_script.sh (VK_HSP_DIR in the environment), then checks what it traced
# and that it called each COMMAND. With 64, the script is compiled through a
# wrapper that includes the stand-in for the 64-bit runtime's header first.
# Exits 77 (skipped) when the interpreter has not been built or DLL_DIR lacks
# the header or a DLL.
set -euo pipefail

state=$1 runtime=$2 checker=$3 work=$4 dll_dir=$5 script=$6 bits=$7
shift 7
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../hsp_common.sh"
wine_env=$here/../../win32/wine_env.sh
# How long the script may run: its calls take a second or two.
seconds=60

vk_require_dlls "$dll_dir"
rm -rf "$work"
mkdir -p "$work"
cp "$script" "$here/trace.as" "$dll_dir"/* "$work/"
main=$(basename "$script")
if [[ "$bits" == 64 ]]; then
  vk_hsp_wrapper --hsp64 "$work/main64.hsp" "$main"
  main=main64.hsp
fi
cd "$work"

bash "$wine_env" run "$state" "$checker" pool .

rc=0
bash "$here/../hsp_script.sh" "$state" "$runtime" "$work/$main" "$seconds" >run.log 2>&1 || rc=$?
if [[ $rc -ne 0 ]]; then
  cat run.log
  [[ $rc -eq 77 ]] && exit 77
  if [[ $rc -eq 124 || $rc -eq 137 ]]; then
    echo "FAIL: $runtime ${main%.hsp}.ax still ran after $seconds s: killed"
  else
    echo "FAIL: $runtime ${main%.hsp}.ax exits $rc"
  fi
  exit 1
fi

bash "$wine_env" run "$state" "$checker" verify . "$@"
