#!/usr/bin/env bash
# Makes dist/vorlisk-<version>-win32.zip: vorlisk.dll, the script header, the
# help files, the samples, README.md, the Japanese guide README_ja.md,
# LICENSE, the gallery picture and SHA256SUMS, all in one folder
# vorlisk-<version>-win32/.
#
#   tools/release.sh                   build with the win32 preset, write dist/
#   tools/release.sh --build-dir DIR   package the module of a configured build DIR
#                    --out DIR         write the archive into DIR instead of dist/
#
# The version is the project version of the build (CMakeLists.txt). The help
# files get it, and the date of the commit, in their %ver and %date fields.
# The HSP text files get CRLF line ends, as the interpreter's tools on Windows
# expect, and so does the Japanese guide (UTF-8 with a byte-order mark), for
# Notepad. File times are the commit's, so the same commit gives the same zip.
set -euo pipefail
export LC_ALL=C  # byte-wise text tools: the Japanese help is Shift_JIS
cd "$(dirname "$0")/.."
root=$(pwd)

build_dir=""
out_dir=dist
while (($#)); do
  case "$1" in
    --build-dir) build_dir=$2; shift 2 ;;
    --out) out_dir=$2; shift 2 ;;
    *) echo "usage: $0 [--build-dir DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done

if [[ -z "$build_dir" ]]; then
  bash tools/install-deps.sh
  cmake --preset win32 >/dev/null
  build_dir=build/win32
fi
for tool in zip sha256sum; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh" >&2; exit 1; }
done
cmake --build "$build_dir" --target vorlisk

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[[ -n "$version" ]] || { echo "no project version in $build_dir/CMakeCache.txt" >&2; exit 1; }
name="vorlisk-$version-win32"

# Time stamp: SOURCE_DATE_EPOCH if set, else the commit's, else now.
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
help_date=$(date -u -d "@$epoch" +%Y/%m/%d)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dir="$stage/$name"
mkdir -p "$dir/samples"

crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }

cp "$build_dir/vorlisk.dll" "$dir/"
crlf hsp/vorlisk.as "$dir/vorlisk.as"
for hs in hsp/*.hs; do
  # %ver and %date: the line after each tag.
  awk -v ver="$version" -v date="$help_date" '
    prev == "%ver" { print ver; prev = ""; next }
    prev == "%date" { print date; prev = ""; next }
    { print; prev = $0 }' "$hs" >"$stage/help.tmp"
  crlf "$stage/help.tmp" "$dir/$(basename "$hs")"
done
for sample in hsp/samples/*.hsp; do
  crlf "$sample" "$dir/samples/$(basename "$sample")"
done
cp README.md LICENSE "$dir/"
crlf README_ja.md "$dir/README_ja.md"
if [[ -f docs/gallery.png ]]; then
  mkdir -p "$dir/docs"
  cp docs/gallery.png "$dir/docs/"
fi

(cd "$dir" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | LC_ALL=C sort |
  xargs sha256sum >SHA256SUMS)

find "$dir" -exec touch -h -d "@$epoch" {} +
mkdir -p "$out_dir"
archive="$(cd "$out_dir" && pwd)/$name.zip"
rm -f "$archive"
(cd "$stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -X -q -D "$archive" -@)
echo "wrote ${archive#"$root"/} ($(wc -c <"$archive") bytes)"
