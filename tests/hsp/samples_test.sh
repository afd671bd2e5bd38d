#!/usr/bin/env bash
# The samples as a script author runs them: every SAMPLES_DIR/*.hsp is
# compiled in a copy of its folder, with the header and both DLLs beside it (for the
# 64-bit runtime through a wrapper that includes a stand-in for its
# hsp3_64.as, which defines __hsp64__) and started in RUNTIME. Each must still
# be running, with no error, after a few seconds (the samples loop or wait
# for a key); then they are killed. blends.hsp also runs through a wrapper
# that saves its window at onexit; its window gets a close message and the
# wrapper writes blends-window.bmp,
# which must equal REFERENCE_BMP when one is given (the other runtime's).
# CLOSE_WINDOW_EXE is close_window.cpp, built for the prefix.
#   samples_test.sh STATE_DIR RUNTIME SAMPLES_DIR DLL_DIR WORK_DIR CLOSE_WINDOW_EXE [REFERENCE_BMP]
# DLL_DIR holds vorlisk.as, vorlisk.dll and vorlisk_64.dll (it may be the
# samples' own folder). Writes WORK_DIR/blends-window.bmp. Needs VK_HSP_DIR
# (see hsp_script.sh); exits 77 (skipped) without it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
state=$(realpath -m "$1")
runtime=$2
samples=$3
dlls=$4
work=$(realpath -m "$5")
close_window=$6
reference=${7:-}
# How long every sample must run without an error.
seconds=3

for f in vorlisk.as vorlisk.dll vorlisk_64.dll; do
  [[ -f "$dlls/$f" ]] || {
    echo "SKIPPED: no $f in $dlls: the samples need the header and both DLLs beside them" \
         "(build the win32 and win64 presets first; tools/test.sh builds both before testing)"
    exit 77
  }
done
shopt -s nullglob
sources=("$samples"/*.hsp)
((${#sources[@]})) || { echo "FAIL: no samples in $samples"; exit 1; }
[[ -f "$samples/blends.hsp" ]] || { echo "FAIL: no blends.hsp in $samples"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
# The samples' folder as it is (an unpacked release archive holds the header
# and both DLLs beside the samples), then DLL_DIR's files where it is another.
cp -r "$samples"/. "$work/"
[[ "$(realpath "$dlls")" == "$(realpath "$samples")" ]] ||
  cp "$dlls/vorlisk.as" "$dlls/vorlisk.dll" "$dlls/vorlisk_64.dll" "$work/"

# What each run compiles: the sample itself, or a wrapper for the 64-bit
# runtime; blends.hsp also through the wrapper that keeps its picture.
prelude=""
if [[ "$runtime" == hsp3_64.exe ]]; then
  echo '#define __hsp64__' >"$work/hsp3_64.as"
  prelude='#include "hsp3_64.as"'
fi
scripts=()
for src in "${sources[@]}"; do
  name=$(basename "$src" .hsp)
  if [[ -n "$prelude" ]]; then
    printf '%s\n#include "%s.hsp"\n' "$prelude" "$name" >"$work/run_$name.hsp"
    scripts+=("run_$name.hsp")
  else
    scripts+=("$name.hsp")
  fi
done
# onexit is set before the sample makes its window; closing the window then
# jumps here. (The runtime's own end from this handler reports an error on
# the way out; the picture is written before that.)
cat >"$work/shot_blends.hsp" <<HSP
$prelude
	onexit *vk_test_shot
#include "blends.hsp"
*vk_test_shot
	gsel 0
	bmpsave "blends-window.bmp"
	end
HSP
scripts+=(shot_blends.hsp)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for s in "${scripts[@]}"; do
  status=0
  bash "$here/hsp_script.sh" --compile-only "$state" "$runtime" "$work/$s" >"$work/${s%.hsp}.log" 2>&1 ||
    status=$?
  ((status == 77)) && { cat "$work/${s%.hsp}.log"; exit 77; }
  ((status == 0)) || { cat "$work/${s%.hsp}.log"; fail "$s does not compile"; }
done
((failures == 0)) || exit 1

# All at once, each in its own process (hsp_script.sh compiles again, to the
# same .ax). A sample passes when it is still running, without an error,
# when it is killed after a few seconds.
pids=()
for s in "${scripts[@]}"; do
  limit=$seconds
  [[ "$s" == shot_blends.hsp ]] && limit=60
  bash "$here/hsp_script.sh" "$state" "$runtime" "$work/$s" "$limit" >"$work/${s%.hsp}.log" 2>&1 &
  pids+=($!)
done
shot_pid=
for i in "${!scripts[@]}"; do
  s=${scripts[i]}
  if [[ "$s" == shot_blends.hsp ]]; then
    shot_pid=${pids[i]}
    continue
  fi
  status=0
  wait "${pids[i]}" || status=$?
  if ((status != 124)); then
    fail "$s ended within $seconds s in $runtime (exit $status):"
    sed 's/^/    /' "$work/${s%.hsp}.log"
  elif grep -q '^#Error' "$work/${s%.hsp}.log"; then
    fail "$s reported an error in $runtime:"
    sed 's/^/    /' "$work/${s%.hsp}.log"
  fi
done

# The picture: close the blends window, as its close box does.
if kill -0 "$shot_pid" 2>/dev/null; then
  bash "$here/../win32/wine_env.sh" run "$state" "$close_window" "vorlisk: blends" 10 ||
    fail "could not close the blends window"
else
  fail "shot_blends.hsp ended before its window was closed:"
  sed 's/^/    /' "$work/shot_blends.log"
fi
wait "$shot_pid" || true

picture="$work/blends-window.bmp"
if [[ ! -s "$picture" ]]; then
  fail "blends.hsp left no picture of its window at onexit"
elif [[ -n "$reference" ]]; then
  if [[ ! -f "$reference" ]]; then
    fail "no $reference to compare with: run the other runtime's samples test first"
  elif ! cmp -s "$reference" "$picture"; then
    # The first differing byte as a pixel: a 640 x 480 24-bit bitmap stores
    # its rows bottom-up after a 54-byte header.
    byte=$({ cmp "$reference" "$picture" 2>/dev/null || true; } | awk '{ sub(",", "", $5); print $5 }')
    where="byte $byte"
    if [[ -n "$byte" ]] && ((byte > 54 && $(stat -c %s "$picture") == 54 + 640 * 480 * 3)); then
      pixel=$(((byte - 1 - 54) / 3))
      where="pixel ($((pixel % 640)), $((479 - pixel / 640)))"
    fi
    fail "the blends.hsp window in $runtime differs from $reference, first at $where"
  fi
fi

if ((failures)); then
  echo "samples in $runtime: $failures failure(s); logs in $work"
  exit 1
fi
echo "samples in $runtime: ${#sources[@]} ran $seconds s without an error${reference:+; the blends window equals $reference}"
