#!/usr/bin/env bash
# One command script in the real interpreter, then its check:
#   run_script.sh HSP_DIR RUNTIME WINE_ENV STATE CHECKER WORK DLL HEADER SCRIPT
#                 32|64 COMMAND...
# compiles SCRIPT (with the header, trace.as and the DLL beside it in WORK)
# as a script author does, runs it in RUNTIME (hsp3.exe, hsp3utf.exe or
# hsp3_64.exe of HSP_DIR) and checks what it traced, and that it called each
# COMMAND. With 64, the script is compiled through a wrapper that stands in
# for the 64-bit runtime's header.
# Exits 77 (skipped) when the interpreter has not been built.
set -euo pipefail

hsp=$1 runtime=$2 wine_env=$3 state=$4 checker=$5 work=$6 dll=$7 header=$8 script=$9
bits=${10}
shift 10

if [[ ! -x "$hsp/hspcmp" || ! -f "$hsp/$runtime" || ! -d "$hsp/common" ]]; then
  echo "SKIP: no interpreter in $hsp (build it with openhsp/build.sh, or set VK_HSP_DIR)"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work"
cp "$script" "$(dirname "$script")/trace.as" "$header" "$dll" "$work/"
main=$(basename "$script")
if [[ "$bits" == 64 ]]; then
  printf '#define __hsp64__\n#include "%s"\n' "$main" >"$work/main64.hsp"
  main=main64.hsp
fi
cd "$work"

bash "$wine_env" run "$state" "$checker" pool .

if ! "$hsp/hspcmp" -d --compath="$hsp/common/" "$main" >compile.log 2>&1; then
  cat compile.log
  echo "FAIL: $main does not compile"
  exit 1
fi

rc=0
timeout 120 bash "$wine_env" run "$state" "$hsp/$runtime" "${main%.hsp}.ax" >run.log 2>&1 || rc=$?
if [[ $rc -ne 0 ]]; then
  cat run.log
  echo "FAIL: $runtime ${main%.hsp}.ax exits $rc"
  exit 1
fi

bash "$wine_env" run "$state" "$checker" verify . "$@"
