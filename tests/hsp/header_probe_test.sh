#!/usr/bin/env bash
# The header's choice of DLL through the real compiler and runtime: the probe
# (probe/header_probe.hsp) is compiled in a folder holding vorlisk.as and both
# DLLs, as it is or through a wrapper that defines a name first, and runs in
# one runtime. Expected "ok": the calls succeed and write probe/expected.txt;
# expected "error38": the header picked the DLL the runtime cannot load, and
# the first call stops the script with error 38.
#   header_probe_test.sh STATE_DIR RUNTIME DLL_DIR WORK_DIR CASE ok|error38
# DLL_DIR holds vorlisk.as, vorlisk.dll and vorlisk_64.dll. CASE:
#   plain       the probe itself, nothing defined
#   hsp3_64.as  after a stand-in for the 64-bit runtime's header, which
#               defines __hsp64__
#   _HSP64      after #define _HSP64 (what a 64-bit compiler defines)
#   VORLISK_64  after #define VORLISK_64 (the header's own switch)
# Needs VK_HSP_DIR (see hsp_script.sh); exits 77 (skipped) without it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/hsp_common.sh"
state=$1
runtime=$2
dlls=$3
work=$4
case_name=$5
expect=$6

vk_require_dlls "$dlls"
rm -rf "$work"
mkdir -p "$work"
cp "$dlls/vorlisk.as" "$dlls/vorlisk.dll" "$dlls/vorlisk_64.dll" "$here/probe/header_probe.hsp" "$work/"
case "$case_name" in
  plain) script=header_probe.hsp ;;
  hsp3_64.as)
    vk_hsp_wrapper --hsp64 "$work/wrapper.hsp" header_probe.hsp
    script=wrapper.hsp
    ;;
  _HSP64 | VORLISK_64)
    vk_hsp_wrapper "$work/wrapper.hsp" header_probe.hsp "#define $case_name"
    script=wrapper.hsp
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac

status=0
bash "$here/hsp_script.sh" "$state" "$runtime" "$work/$script" 30 >"$work/run.log" 2>&1 || status=$?
cat "$work/run.log"
((status == 77 || status == 2)) && exit "$status"

if [[ "$expect" == ok ]]; then
  [[ -f "$work/probe.txt" ]] || { echo "FAIL: $runtime wrote no probe.txt (exit $status)"; exit 1; }
  if ! diff <(tr -d '\r' <"$work/probe.txt" | sed '/^$/d') "$here/probe/expected.txt"; then
    echo "FAIL: the probe's results in $runtime differ from probe/expected.txt (< got, > expected)"
    exit 1
  fi
  ((status == 0)) || { echo "FAIL: $runtime exited $status after the probe"; exit 1; }
  echo "$case_name in $runtime: the header picked the DLL that loads"
else
  grep -q '^#Error 38 ' "$work/run.log" ||
    { echo "FAIL: expected error 38 from $runtime (exit $status)"; exit 1; }
  [[ ! -f "$work/probe.txt" ]] || { echo "FAIL: the probe ran past its first call"; exit 1; }
  echo "$case_name in $runtime: the header picked the DLL this runtime cannot load (error 38)"
fi
