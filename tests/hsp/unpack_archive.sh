#!/usr/bin/env bash
# Makes the release archive from a 32-bit and a 64-bit tree, as
# tools/release.sh does for a release, and unpacks it as a script author
# would, for the samples test to run the samples where they lie:
#   unpack_archive.sh SOURCE_DIR WORK_DIR --win32-dir DIR --win64-dir DIR
# Writes WORK_DIR/vorlisk-<version>.zip and unpacks it into WORK_DIR/unpacked.
# Exits 77 (skipped) when one of the trees has no DLL yet.
set -euo pipefail
src=$1
work=$(realpath -m "$2")
shift 2
win32_dir=$2 win64_dir=$4
for dll in "$win32_dir/vorlisk.dll" "$win64_dir/vorlisk_64.dll"; do
  [[ -f "$dll" ]] || {
    echo "SKIPPED: no $dll: the archive needs both DLLs (tools/test.sh builds both trees first)"
    exit 77
  }
done
rm -rf "$work"
mkdir -p "$work"
bash "$src/tools/release.sh" "$@" --out "$work"
unzip -q "$work"/vorlisk-*.zip -d "$work/unpacked"
ls "$work/unpacked"
