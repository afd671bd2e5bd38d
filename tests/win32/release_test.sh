#!/usr/bin/env bash
# The release archive: built by tools/release.sh from a 32-bit and a 64-bit
# build, it holds exactly the files a script author needs, their checksums
# match, both DLLs are the ones built there, each for its architecture and
# with a version resource that names that file (OriginalFilename), the module
# (InternalName: the file name without .dll) and the project version, and the
# help files carry the project version.
#   release_test.sh SOURCE_DIR WIN32_BUILD_DIR WIN64_BUILD_DIR VERSION WINDRES
# WINDRES reads the version resources (the 64-bit one reads both DLLs).
set -euo pipefail
src=$1
build32=$2
build64=$3
version=$4
windres=$5
name="vorlisk-$version"
work="$build64/release-test"
command -v "$windres" >/dev/null || { echo "FAIL: no $windres to read the version resources"; exit 1; }
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

bash "$src/tools/release.sh" --win32-dir "$build32" --win64-dir "$build64" --out "$work"
archive="$work/$name.zip"
[[ -f "$archive" ]] || { echo "FAIL: no $name.zip"; exit 1; }

# Every file, and nothing else.
expected=$(
  cd "$src"
  {
    echo vorlisk.dll
    echo vorlisk_64.dll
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
for required in vorlisk.dll vorlisk_64.dll vorlisk.as vorlisk.hs vorlisk_ja.hs README.md README_ja.md LICENSE SHA256SUMS; do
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

for dll in vorlisk.dll vorlisk_64.dll; do
  grep -qE "^[0-9a-f]{64}  $dll\$" "$dir/SHA256SUMS" || fail "SHA256SUMS has no line for $dll"
done

# Each DLL: the one built, for its architecture (the PE header's machine:
# 014c i386, 8664 x86-64), its version resource naming that very file.
pe_machine() {
  local pe
  pe=$(od -An -tu4 -j 60 -N 4 "$1" | tr -d ' ')
  od -An -tx2 -j $((pe + 4)) -N 2 "$1" | tr -d ' '
}
# A string of the version resource, from windres's text of it.
version_string() {
  "$windres" -J coff -O rc -i "$1" 2>/dev/null |
    sed -n "s/^ *VALUE \"$2\", \"\\(.*\\)\"\$/\\1/p"
}
dlls=(vorlisk.dll vorlisk_64.dll)
builds=("$build32" "$build64")
machines=(014c 8664)
for i in 0 1; do
  dll=${dlls[i]} build=${builds[i]} machine=${machines[i]}
  [[ -f "$dir/$dll" ]] || continue  # reported above
  cmp -s "$dir/$dll" "$build/$dll" || fail "the archived $dll is not the one built in $build"
  got=$(pe_machine "$dir/$dll")
  [[ "$got" == "$machine" ]] || fail "$dll is for machine $got, not $machine"
  original=$(version_string "$dir/$dll" OriginalFilename)
  [[ "$original" == "$dll" ]] || fail "$dll: OriginalFilename is '$original'"
  internal=$(version_string "$dir/$dll" InternalName)
  [[ "$internal" == "${dll%.dll}" ]] || fail "$dll: InternalName is '$internal', not ${dll%.dll}"
  file_version=$(version_string "$dir/$dll" FileVersion)
  [[ "$file_version" == "$version" ]] || fail "$dll: FileVersion is '$file_version', not $version"
done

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
