#!/usr/bin/env bash
# The release archive: built by tools/release.sh from this build, it holds
# exactly the files a script author needs, their checksums match, the DLL is
# the one built here, and the help files carry the project version.
#   release_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1
build=$2
version=$3
name="vorlisk-$version-win32"
work="$build/release-test"
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

bash "$src/tools/release.sh" --build-dir "$build" --out "$work"
archive="$work/$name.zip"
[[ -f "$archive" ]] || { echo "FAIL: no $name.zip"; exit 1; }

# Every file, and nothing else.
expected=$(
  cd "$src"
  {
    echo vorlisk.dll
    echo vorlisk.as
    for f in hsp/*.hs; do basename "$f"; done
    for f in hsp/samples/*.hsp; do echo "samples/$(basename "$f")"; done
    echo README.md
    echo README_ja.md
    echo LICENSE
    [[ -f docs/gallery.png ]] && echo docs/gallery.png
    echo SHA256SUMS
  } | sed "s|^|$name/|" | LC_ALL=C sort
)
actual=$(unzip -Z1 "$archive" | LC_ALL=C sort)
if [[ "$expected" != "$actual" ]]; then
  fail "archive contents differ from the expected list"
  diff <(echo "$expected") <(echo "$actual") || true
fi
for required in vorlisk.dll vorlisk.as vorlisk.hs README.md README_ja.md LICENSE SHA256SUMS; do
  grep -qx "$name/$required" <<<"$actual" || fail "missing $required"
done
grep -q "^$name/samples/.*\.hsp$" <<<"$actual" || fail "no samples"

unzip -q "$archive" -d "$work/unpacked"
dir="$work/unpacked/$name"

# SHA256SUMS covers every other file and matches it.
(cd "$dir" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match"
listed=$(awk '{print $2}' "$dir/SHA256SUMS" | LC_ALL=C sort)
files=$(cd "$dir" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | LC_ALL=C sort)
[[ "$listed" == "$files" ]] || fail "SHA256SUMS does not list exactly the other files"

cmp -s "$dir/vorlisk.dll" "$build/vorlisk.dll" || fail "the archived DLL is not the built one"

# Text files: the sources with CRLF line ends; help files stamped with the version.
texts=(vorlisk.as README_ja.md)
for f in "$src"/hsp/samples/*.hsp; do texts+=("samples/$(basename "$f")"); done
for f in "${texts[@]}"; do
  [[ -f "$dir/$f" ]] || continue  # reported above
  source_file="$src/hsp/$f"
  if [[ "$f" == README_ja.md ]]; then source_file="$src/$f"; fi
  cmp -s <(tr -d '\r' <"$dir/$f") "$source_file" || fail "$f differs from its source"
  [[ $(grep -c $'\r$' "$dir/$f") -eq $(wc -l <"$dir/$f") ]] || fail "$f has lines without CRLF"
done
# The Japanese guide keeps its UTF-8 byte-order mark: without it Notepad and
# the interpreter's editor read the file as Shift_JIS.
[[ $(head -c 3 "$dir/README_ja.md" | od -An -tx1 | tr -d ' \n') == efbbbf ]] ||
  fail "README_ja.md has no UTF-8 byte-order mark"
for hs in "$dir"/*.hs; do
  ver=$(tr -d '\r' <"$hs" | awk 'prev == "%ver" { print; exit } { prev = $0 }')
  [[ "$ver" == "$version" ]] || fail "$(basename "$hs"): %ver is '$ver', not $version"
  date=$(tr -d '\r' <"$hs" | awk 'prev == "%date" { print; exit } { prev = $0 }')
  [[ "$date" =~ ^[0-9]{4}/[0-9]{2}/[0-9]{2}$ ]] || fail "$(basename "$hs"): %date is '$date'"
done

if ((failures)); then
  echo "release archive: $failures failure(s)"
  exit 1
fi
echo "release archive: $name.zip holds $(wc -l <<<"$actual") files, all checked"
