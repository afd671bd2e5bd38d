#!/usr/bin/env bash
# The release archive: built by tools/release.sh from a 32-bit and a 64-bit
# build, it holds exactly the files a script author needs, their checksums
# match, both DLLs are the ones built there, each for its architecture and
# with a version resource that names that file (OriginalFilename), the module
# (InternalName: the file name without .dll) and the project version, and the
# help files carry the project version. The text files are as the
# interpreter's tools on Windows read them: CRLF line ends, the Japanese help
# and the samples' comments in Shift_JIS (code page 932), and both help files
# describing each command with the same syntax and the same sample code.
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
    # Beside the DLLs and the header, so each compiles where it lies.
    for f in hsp/samples/*.hsp; do basename "$f"; done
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
grep -q "^$name/[^/]*\.hsp$" <<<"$actual" || fail "no samples beside the DLLs"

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
samples=()
for f in "$src"/hsp/samples/*.hsp; do samples+=("$(basename "$f")"); done
texts+=("${samples[@]}")
for f in "${texts[@]}"; do
  [[ -f "$dir/$f" ]] || continue  # reported above
  case "$f" in
    README_ja.md) source_file="$src/$f" ;;
    *.hsp) source_file="$src/hsp/samples/$f" ;;
    *) source_file="$src/hsp/$f" ;;
  esac
  cmp -s <(tr -d '\r' <"$dir/$f") "$source_file" || fail "$f differs from its source"
done
# Every line of every HSP text file and of the Japanese guide ends in CRLF.
crlf_only() { [[ $(grep -c $'\r$' "$1") -eq $(wc -l <"$1") && -z $(tail -c 1 "$1" | tr -d '\n') ]]; }
for f in "${texts[@]}" vorlisk.hs vorlisk_ja.hs; do
  [[ -f "$dir/$f" ]] || continue
  crlf_only "$dir/$f" || fail "$f has lines without CRLF"
done
# The interpreter's editor and help browser read Shift_JIS (code page 932):
# the Japanese help and the samples must be valid in it, the English help and
# the header plain ASCII, and the samples' code outside comments ASCII too, so
# that every runtime shows the same strings.
for f in vorlisk_ja.hs "${samples[@]}"; do
  [[ -f "$dir/$f" ]] || continue
  iconv -f CP932 -t UTF-8 "$dir/$f" >/dev/null 2>&1 || fail "$f is not valid Shift_JIS (CP932)"
done
for f in vorlisk.hs vorlisk.as; do
  [[ -f "$dir/$f" ]] || continue
  ! LC_ALL=C grep -q $'[\x80-\xff]' "$dir/$f" || fail "$f is not plain ASCII"
done
# The code of a sample: comments (";", "//" to the line's end) dropped.
code_of() {
  LC_ALL=C awk '{
    out = ""; quoted = 0
    for (i = 1; i <= length($0); i++) {
      c = substr($0, i, 1)
      if (quoted) { out = out c; if (c == "\\") { out = out substr($0, ++i, 1) } else if (c == "\"") quoted = 0; continue }
      if (c == ";" || substr($0, i, 2) == "//") break
      out = out c; if (c == "\"") quoted = 1
    }
    print out
  }' "$1"
}
for f in "${samples[@]}"; do
  [[ -f "$dir/$f" ]] || continue
  ! code_of "$dir/$f" | LC_ALL=C grep -q $'[\x80-\xff]' || fail "$f: code outside comments is not plain ASCII"
done

# Both help files describe each command alike: the same entries, each with
# the same first %prm line (the syntax) and the same sample code once comments
# and the text of strings are set aside. The Japanese file is read as CP932,
# its wave dashes (U+301C and U+FF5E, by the decoder) taken as one.
help_facts() {
  awk '
    function code(line,    out, i, c, quoted) {
      out = ""; quoted = 0
      for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (quoted) { if (c == "\\") i++; else if (c == "\"") { quoted = 0; out = out c }; continue }
        if (c == ";" || substr(line, i, 2) == "//") break
        out = out c; if (c == "\"") quoted = 1
      }
      sub(/[ \t]+$/, "", out)
      return out
    }
    { sub(/\r$/, "") }
    /^;/ && tag != "sample" { next }
    /^%/ { tag = substr($0, 2); first = 1; if (tag == "index") key = ""; next }
    tag == "index" { if (key == "" && $0 != "") { key = $0; print key "\tentry" }; next }
    tag == "prm" && first { print key "\tprm\t" $0; first = 0; next }
    tag == "sample" { c = code($0); if (c != "") print key "\tsample\t" c }
  '
}
if [[ -f "$dir/vorlisk.hs" && -f "$dir/vorlisk_ja.hs" ]]; then
  english=$(help_facts <"$dir/vorlisk.hs")
  japanese=$(iconv -f CP932 -t UTF-8 "$dir/vorlisk_ja.hs" 2>/dev/null | sed 's/\xe3\x80\x9c/~/g; s/\xef\xbd\x9e/~/g' | help_facts)
  if [[ "$english" != "$japanese" ]]; then
    fail "vorlisk.hs and vorlisk_ja.hs differ in entries, syntax or sample code"
    diff <(echo "$english") <(echo "$japanese") | grep '^[<>]' | head -20 || true
  fi
  # An entry for each command the header declares.
  for command in $(tr -d '\r' <"$dir/vorlisk.as" | sed -n 's/^#func global \([a-zA-Z_0-9]*\) .*/\1/p'); do
    grep -qx "$command"$'\tentry' <<<"$english" || fail "vorlisk.hs has no entry for $command"
  done
fi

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
