#!/usr/bin/env bash
# The gallery demo through one DLL under Wine: it must load the DLL, find all
# 24 commands and write its picture. Given the tiles another DLL drew, every
# tile must have the same pixels and the same labels and warnings, but for the
# tiles whose pixels change from run to run: the timer's (it reads the clock)
# and those that read the desktop back.
#   gallery_test.sh STATE_DIR DEMO_EXE DLL OUT_DIR [REFERENCE_TILES_DIR]
# Writes OUT_DIR/gallery.png and OUT_DIR/tiles/ (see demo/demo.cpp).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
state=$1
demo=$2
dll=$3
out=$4
reference=${5:-}

# Tiles left out of the comparison, by title.
excluded=("vk_tickcountA, B" "vk_getdisp")

rm -rf "$out"
mkdir -p "$out"
bash "$here/wine_env.sh" run "$state" "$demo" "$dll" "$out" --tiles "$out/tiles" --no-timings
[[ -s "$out/gallery.png" && -s "$out/tiles/tiles.txt" ]] || {
  echo "FAIL: the demo wrote no gallery.png or no tiles"
  exit 1
}
[[ -n "$reference" ]] || exit 0

[[ -f "$reference/tiles.txt" ]] || {
  echo "FAIL: no reference tiles in $reference: run the other build's gallery test first"
  exit 1
}
this=$(basename "$dll")
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The same tiles in the same places, with the same labels and warnings.
if ! cmp -s "$reference/tiles.txt" "$out/tiles/tiles.txt"; then
  fail "the tile list differs (file, row, title, detail, warning):"
  diff "$reference/tiles.txt" "$out/tiles/tiles.txt" || true
fi
for title in "${excluded[@]}"; do
  cut -f3 "$reference/tiles.txt" | grep -qxF "$title" ||
    fail "no tile titled '$title' any more: update the excluded list"
done

# The first differing pixel of two tiles of the same size, as "x,y".
first_difference() {
  local width offset header
  width=$(sed -n 2p "$1" | cut -d' ' -f1)
  header=$(head -n 3 "$1" | wc -c)
  # cmp: "A B differ: byte N, line L"; the file names have no spaces.
  offset=$({ cmp "$1" "$2" 2>/dev/null || true; } | awk '{ sub(",", "", $5); print $5 }')
  [[ -n "$offset" ]] || { echo "?"; return; }
  local pixel=$(((offset - 1 - header) / 3))
  echo "$((pixel % width)),$((pixel / width))"
}

compared=0
while IFS=$'\t' read -r file row title detail _; do
  skip=0
  for t in "${excluded[@]}"; do [[ "$title" == "$t" ]] && skip=1; done
  ((skip)) && continue
  mine="$out/tiles/$file"
  if [[ ! -f "$mine" ]]; then
    fail "$file ($row: $title, $detail): not drawn by $this"
  elif ! cmp -s "$reference/$file" "$mine"; then
    fail "$file ($row: $title, $detail): pixels differ, first at $(first_difference "$reference/$file" "$mine")"
  fi
  compared=$((compared + 1))
done <"$reference/tiles.txt"

((compared)) || fail "no tiles compared"
if ((failures)); then
  echo "gallery: $failures failure(s) comparing $this with $reference"
  exit 1
fi
echo "gallery: $this draws the same $compared tiles as the reference"
