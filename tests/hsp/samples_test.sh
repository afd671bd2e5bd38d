#!/usr/bin/env bash
# The samples as a script author runs them, each ended by the test and judged
# by its picture: every SAMPLES_DIR/*.hsp is compiled in a copy of its folder,
# with the header and both DLLs beside it, through run_NAME.hsp, which
# includes sample_harness.as before the sample (and, for the 64-bit runtime,
# the hsp3_64.as stand-in first), and all run at once in RUNTIME. The harness
# fixes rnd's seed, shortens the waits, feeds the key and the pointer, and
# ends the sample itself: after 330 frames, or at its stop. Each run must
# reach that end (exit 0, NAME-window.bmp and NAME-end.txt written) within
# SECONDS_PER_SAMPLE; a run that errs, crashes, hangs or ends on its own
# fails. With REFERENCE_DIR (the other runtime's WORK_DIR), every picture but
# that of desktop.hsp (which shows the desktop) and every end note must equal
# the one there.
#   samples_test.sh STATE_DIR RUNTIME SAMPLES_DIR DLL_DIR WORK_DIR [REFERENCE_DIR]
# DLL_DIR holds vorlisk.as, vorlisk.dll and vorlisk_64.dll (it may be the
# samples' own folder). Needs VK_HSP_DIR (see hsp_script.sh); exits 77
# (skipped) without it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/hsp_common.sh"
state=$(realpath -m "$1")
runtime=$2
samples=$3
dlls=$4
work=$(realpath -m "$5")
reference=${6:-}
seconds=60
# Samples whose picture shows what is on the desktop, which differs between
# the prefixes: they must reach the end, their pictures are not compared.
unjudged=(desktop)

vk_require_dlls "$dlls"
shopt -s nullglob
sources=("$samples"/*.hsp)
((${#sources[@]})) || { echo "FAIL: no samples in $samples"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
# The samples' folder as it is (an unpacked release archive holds the header
# and both DLLs beside the samples), then DLL_DIR's files where it is another.
cp -r "$samples"/. "$work/"
[[ "$(realpath "$dlls")" == "$(realpath "$samples")" ]] ||
  cp "$dlls/vorlisk.as" "$dlls/vorlisk.dll" "$dlls/vorlisk_64.dll" "$work/"
cp "$here/sample_harness.as" "$work/"

hsp64=()
[[ "$runtime" == hsp3_64.exe ]] && hsp64=(--hsp64)
names=()
for src in "${sources[@]}"; do
  name=$(basename "$src" .hsp)
  names+=("$name")
  vk_hsp_wrapper "${hsp64[@]}" "$work/run_$name.hsp" "$name.hsp" \
    "#define global VK_SAMPLE \"$name\"" '#include "sample_harness.as"'
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
show_log() {
  if [[ -s "$work/run_$1.log" ]]; then
    sed 's/^/    /' "$work/run_$1.log"
  else
    echo "    (it printed nothing)"
  fi
}

for name in "${names[@]}"; do
  status=0
  bash "$here/hsp_script.sh" --compile-only "$state" "$runtime" "$work/run_$name.hsp" \
    >"$work/run_$name.log" 2>&1 || status=$?
  ((status == 77)) && { cat "$work/run_$name.log"; exit 77; }
  ((status == 0)) || { show_log "$name"; fail "$name.hsp does not compile"; }
done
((failures == 0)) || exit 1

# All at once, each in its own process (hsp_script.sh compiles again, to the
# same .ax).
pids=()
for name in "${names[@]}"; do
  bash "$here/hsp_script.sh" "$state" "$runtime" "$work/run_$name.hsp" "$seconds" \
    >"$work/run_$name.log" 2>&1 &
  pids+=($!)
done
for i in "${!names[@]}"; do
  name=${names[i]}
  status=0
  wait "${pids[i]}" || status=$?
  if ((status == 124 || status == 137)); then
    fail "$name.hsp still ran after $seconds s in $runtime: killed (exit $status)"
    show_log "$name"
  elif ((status != 0)); then
    fail "$name.hsp ended with exit $status in $runtime (255: a runtime error, 5: a crash):"
    show_log "$name"
  elif [[ ! -s "$work/$name-window.bmp" || ! -s "$work/$name-end.txt" ]]; then
    fail "$name.hsp ended by itself in $runtime, not at the test's end (no $name-window.bmp" \
         "or $name-end.txt):"
    show_log "$name"
  fi
done

# The first differing byte of two pictures as a pixel: a 640 x 480 24-bit
# bitmap stores its rows bottom-up after a 54-byte header.
first_difference() {
  local byte pixel
  byte=$({ cmp "$1" "$2" 2>/dev/null || true; } | awk '{ sub(",", "", $5); print $5 }')
  if [[ -n "$byte" ]] && ((byte > 54 && $(stat -c %s "$2") == 54 + 640 * 480 * 3)); then
    pixel=$(((byte - 1 - 54) / 3))
    echo "pixel ($((pixel % 640)), $((479 - pixel / 640)))"
  else
    echo "byte ${byte:-? (the sizes differ)}"
  fi
}

judged=0
if [[ -n "$reference" ]] && ((failures == 0)); then
  for name in "${names[@]}"; do
    ref_note=$reference/$name-end.txt
    if [[ ! -f "$ref_note" ]]; then
      fail "no $ref_note to compare with: run the other runtime's samples test first"
      continue
    fi
    if ! diff <(tr -d '\r' <"$ref_note") <(tr -d '\r' <"$work/$name-end.txt") >/dev/null; then
      fail "$name.hsp's end in $runtime differs from $ref_note (a different rnd draws" \
           "a different picture):"
      diff <(tr -d '\r' <"$ref_note") <(tr -d '\r' <"$work/$name-end.txt") | sed 's/^/    /' || true
      continue
    fi
    [[ " ${unjudged[*]} " == *" $name "* ]] && continue
    if ! cmp -s "$reference/$name-window.bmp" "$work/$name-window.bmp"; then
      fail "the $name.hsp window in $runtime differs from $reference/$name-window.bmp, first at" \
           "$(first_difference "$reference/$name-window.bmp" "$work/$name-window.bmp")"
    else
      judged=$((judged + 1))
    fi
  done
fi

if ((failures)); then
  echo "samples in $runtime: $failures failure(s); logs and pictures in $work"
  exit 1
fi
for name in "${names[@]}"; do
  echo "$name.hsp in $runtime: ended $(head -n 1 "$work/$name-end.txt" | tr -d '\r')"
done
if [[ -n "$reference" ]]; then
  echo "samples in $runtime: $judged picture(s) equal to those in $reference"
fi
