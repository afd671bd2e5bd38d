#!/usr/bin/env bash
# Makes dist/vorlisk-<version>.zip: vorlisk.dll for the interpreter's 32-bit
# runtime and vorlisk_64.dll for its 64-bit runtime, the script header that
# picks between them, the help files, the samples, README.md, the Japanese
# guide README_ja.md, LICENSE, the gallery picture and SHA256SUMS, all in one
# folder vorlisk-<version>/. The samples lie beside the DLLs and the header,
# so each compiles and runs where it lies, as the interpreter's editor
# compiles a script from its own folder.
#
#   tools/release.sh                  build with the win32 and win64 presets, write dist/
#   tools/release.sh --win32-dir DIR  take vorlisk.dll from the configured build DIR
#                    --win64-dir DIR  take vorlisk_64.dll from the configured build DIR
#                    --out DIR        write the archive into DIR instead of dist/
#
# The version is the project version of the builds (CMakeLists.txt); both
# must have the same. The help
# files get it, and the date of the commit, in their %ver and %date fields.
# The HSP text files get CRLF line ends, as the interpreter's tools on Windows
# expect (the Japanese help and the samples' comments are Shift_JIS, which its
# editor reads), and so does the Japanese guide (UTF-8 with a byte-order mark),
# for Notepad. File times are the commit's, so the same commit gives the same zip.
set -euo pipefail
export LC_ALL=C  # byte-wise text tools: the Japanese help is Shift_JIS
cd "$(dirname "$0")/.."
root=$(pwd)

win32_dir=""
win64_dir=""
out_dir=dist
while (($#)); do
  case "$1" in
    --win32-dir) win32_dir=$2; shift 2 ;;
    --win64-dir) win64_dir=$2; shift 2 ;;
    --out) out_dir=$2; shift 2 ;;
    *) echo "usage: $0 [--win32-dir DIR] [--win64-dir DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done

if [[ -z "$win32_dir" || -z "$win64_dir" ]]; then
  bash tools/install-deps.sh
fi
if [[ -z "$win32_dir" ]]; then
  cmake --preset win32 >/dev/null
  win32_dir=build/win32
fi
if [[ -z "$win64_dir" ]]; then
  cmake --preset win64 >/dev/null
  win64_dir=build/win64
fi
for tool in zip sha256sum; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh" >&2; exit 1; }
done

# The project version of a configured build.
build_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt" 2>/dev/null || true
}
version=$(build_version "$win32_dir")
[[ -n "$version" ]] || { echo "no project version in $win32_dir/CMakeCache.txt" >&2; exit 1; }
version64=$(build_version "$win64_dir")
[[ "$version64" == "$version" ]] || {
  echo "$win64_dir is version '$version64', $win32_dir is $version: configure both from one source" >&2
  exit 1
}
# Parallel compile jobs, as in tools/test.sh.
jobs=${VK_JOBS:-2}
cmake --build "$win32_dir" --target vorlisk --parallel "$jobs"
cmake --build "$win64_dir" --target vorlisk --parallel "$jobs"
for dll in "$win32_dir/vorlisk.dll" "$win64_dir/vorlisk_64.dll"; do
  [[ -f "$dll" ]] || { echo "no $dll: is that build for the right architecture?" >&2; exit 1; }
done
name="vorlisk-$version"

# Time stamp: SOURCE_DATE_EPOCH if set, else the commit's, else now.
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
help_date=$(date -u -d "@$epoch" +%Y/%m/%d)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dir="$stage/$name"
mkdir -p "$dir"

crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }

cp "$win32_dir/vorlisk.dll" "$win64_dir/vorlisk_64.dll" "$dir/"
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
  crlf "$sample" "$dir/$(basename "$sample")"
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
