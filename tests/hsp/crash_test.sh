#!/usr/bin/env bash
# A crash ends the process at once: in this prefix the crash debugger is off,
# so a script that reads address 4 exits with code 5 (access violation) within
# seconds, instead of waiting in the debugger until the test's timeout.
#   crash_test.sh STATE_DIR RUNTIME WORK_DIR
# Needs VK_HSP_DIR (see hsp_script.sh); exits 77 (skipped) without it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
state=$1
runtime=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp "$here/probe/crash.hsp" "$work/"
status=0
start=$(date +%s)
bash "$here/hsp_script.sh" "$state" "$runtime" "$work/crash.hsp" 20 >"$work/run.log" 2>&1 || status=$?
took=$(($(date +%s) - start))
((status == 77 || status == 2)) && { cat "$work/run.log"; exit "$status"; }
if ((status != 5)); then
  cat "$work/run.log"
  echo "FAIL: a crash in $runtime ended with $status after $took s, not 5 at once" \
       "(124: it still waited after 20 s: is the crash debugger on in this prefix?)"
  exit 1
fi
echo "a crash in $runtime ended the process in $took s with code 5"
