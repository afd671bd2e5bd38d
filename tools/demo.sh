#!/usr/bin/env bash
# Builds the DLL and runs the demo under Wine: every command through the real
# DLL, drawn into out/gallery.png, and a table of copy timings.
#   tools/demo.sh          vorlisk.dll, the win32 preset: out/gallery.png
#   tools/demo.sh win64    vorlisk_64.dll under 64-bit Wine: out/win64/gallery.png
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-win32}
case "$preset" in
  win32) dll=vorlisk.dll out=out ;;
  win64) dll=vorlisk_64.dll out=out/win64 ;;
  *) echo "usage: $0 [win32|win64]" >&2; exit 2 ;;
esac

bash tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target vorlisk vorlisk_demo
state=build/$preset/wine-state
bash tests/win32/wine_env.sh start "$state" "$preset" >/dev/null
trap 'bash tests/win32/wine_env.sh stop "$state"' EXIT
mkdir -p "$out"
bash tests/win32/wine_env.sh run "$state" "build/$preset/demo/vorlisk_demo.exe" "build/$preset/$dll" "$out"
echo "gallery: $(pwd)/$out/gallery.png"
