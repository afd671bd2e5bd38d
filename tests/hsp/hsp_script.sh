#!/usr/bin/env bash
# Compiles an HSP script as its author does and runs it in one of the real
# interpreter's runtimes under Wine.
#
#   VK_HSP_DIR=DIR hsp_script.sh [--compile-only] STATE_DIR RUNTIME SCRIPT.hsp [SECONDS]
#
# VK_HSP_DIR   the built interpreter: hspcmp, common/, hsp3.exe, hsp3utf.exe,
#              hsp3_64.exe (the CMake cache variable of the same name).
# STATE_DIR    a Wine state folder started by tests/win32/wine_env.sh start, of
#              the runtime's architecture (win64 for hsp3_64.exe).
# RUNTIME      hsp3.exe, hsp3utf.exe or hsp3_64.exe.
# SCRIPT.hsp   compiled in its own folder (hspcmp -d --compath=VK_HSP_DIR/common/),
#              so that its #include lines find the files beside it; then
#              SCRIPT.ax runs with that folder as the current one. Put the
#              DLLs a script loads beside it: the runtime's own folder holds
#              none, so Windows' search finds them in the current folder.
# SECONDS      how long the script may run (default 60); then it is killed.
#
# Exit status:
#   the runtime's own: 0 for end, n for end n, 255 for a runtime error
#     ("#Error N in line L (file)" on stderr), 1 for a missing or broken .ax,
#     the low byte of the exception code for a crash (5: access violation);
#     a script reports its results through files, never through this;
#   124  the script still ran after SECONDS and was killed (a hang, or a
#        script that loops or waits for a key); 137 when it had to be killed
#        hard 5 s later;
#   2    SCRIPT.hsp did not compile (hspcmp's message is printed) or bad usage;
#   77   VK_HSP_DIR holds no interpreter (a message says how to get one): a
#        CTest entry gives SKIP_RETURN_CODE 77 so that it reports itself skipped.
# With --compile-only it stops after compiling (0, 2 or 77).
set -euo pipefail

compile_only=0
if [[ "${1:-}" == --compile-only ]]; then
  compile_only=1
  shift
fi
if (($# < 3)); then
  sed -n '2,31p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
state=$(realpath -m "$1")
runtime=$2
script=$3
seconds=${4:-60}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

hsp_dir=${VK_HSP_DIR:-}
if [[ -z "$hsp_dir" || ! -x "$hsp_dir/hspcmp" || ! -d "$hsp_dir/common" ||
      ! -f "$hsp_dir/$runtime" ]]; then
  echo "SKIPPED: the HSP interpreter was not found (no hspcmp, common/ and $runtime in" \
       "'${hsp_dir:-VK_HSP_DIR unset}'). Build it with" \
       "${VK_OPENHSP_SOURCE:-../shared/openhsp}/build.sh ${hsp_dir:-OUT} (add --source DIR" \
       "for an OpenHSP work tree; tools/test.sh builds it when that folder exists), or point" \
       "the build at one with cmake -DVK_HSP_DIR=OUT."
  exit 77
fi
hsp_dir=$(cd "$hsp_dir" && pwd)

dir=$(cd "$(dirname "$script")" && pwd)
name=$(basename "$script" .hsp)
rm -f "$dir/$name.ax"
if ! log=$(cd "$dir" && "$hsp_dir/hspcmp" -d --compath="$hsp_dir/common/" "$name.hsp" 2>&1) ||
   [[ ! -f "$dir/$name.ax" ]]; then
  echo "FAIL: $script does not compile:"
  echo "$log"
  exit 2
fi
((compile_only)) && exit 0

cd "$dir"
status=0
timeout --kill-after=5 "$seconds" \
  bash "$here/../win32/wine_env.sh" run "$state" "$hsp_dir/$runtime" "$name.ax" || status=$?
exit "$status"
