#!/usr/bin/env bash
# Builds an earlier commit's two DLLs, to time this tree's against them
# (vorlisk_bench_win32 --against=PATH, or tools/compare.sh):
#
#   tools/baseline.sh COMMIT       any name git knows: a hash, a tag, main~3
#   VK_JOBS=2                      parallel compile jobs
#
# Clones this repository (sharing its objects, no network) into
# build/baseline/SHORT, checks COMMIT out there, builds the win32 and win64
# `vorlisk` targets in Release with that commit's MinGW toolchain files (this
# tree's where it has none), and copies the DLLs beside the clone's build
# trees under names of their own, build/baseline/SHORT/build/vorlisk_SHORT.dll
# and vorlisk_64_SHORT.dll: one file name loads one module, so the copies
# load beside this tree's DLLs. Prints their two absolute paths, the 32-bit
# one first. A second run for the same commit rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 1 ]]; then
  echo "usage: $0 COMMIT" >&2
  exit 2
fi
hash=$(git rev-parse --verify --quiet "$1^{commit}") || {
  echo "no commit $1" >&2
  exit 1
}
short=$(git rev-parse --short "$hash")
jobs=${VK_JOBS:-2}
root=$(pwd)
base=build/baseline/$short
dll32=$base/build/vorlisk_$short.dll
dll64=$base/build/vorlisk_64_$short.dll

if [[ -f "$dll32" && -f "$dll64" ]]; then
  echo "$root/$dll32"
  echo "$root/$dll64"
  exit 0
fi

if [[ ! -d "$base/.git" ]]; then
  mkdir -p build/baseline
  git clone --quiet --shared --no-checkout "$root" "$base" >&2
fi
git -C "$base" -c advice.detachedHead=false checkout --quiet --force --detach "$hash" >&2

# build_dll TREE TOOLCHAIN COPY: the `vorlisk` target of that tree, copied.
build_dll() {
  local tree=$base/build/$1 toolchain=$root/$base/cmake/$2 copy=$3
  # A commit from before the toolchain files takes this tree's.
  [[ -f "$toolchain" ]] || toolchain=$root/cmake/$2
  cmake -S "$base" -B "$tree" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DVK_BUILD_TESTS=OFF -DVK_BUILD_BENCH=OFF >&2
  cmake --build "$tree" --target vorlisk --parallel "$jobs" >&2
  # The target's one DLL in the tree's top directory (vorlisk.dll or
  # vorlisk_64.dll, as that commit names it).
  local built=("$tree"/vorlisk*.dll)
  if [[ ${#built[@]} -ne 1 || ! -f "${built[0]}" ]]; then
    echo "not one DLL in $tree: ${built[*]}" >&2
    exit 1
  fi
  cp "${built[0]}" "$copy"
}
build_dll win32 mingw-i686.cmake "$dll32"
build_dll win64 mingw-x86_64.cmake "$dll64"

echo "$root/$dll32"
echo "$root/$dll64"
