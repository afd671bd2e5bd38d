#!/usr/bin/env bash
# Builds the DLL and runs the demo under Wine: every command through the real
# DLL, drawn into out/gallery.png, and a table of copy timings.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target vorlisk vorlisk_demo
state=build/win32/wine-state
bash tests/win32/wine_env.sh start "$state" >/dev/null
trap 'bash tests/win32/wine_env.sh stop "$state"' EXIT
mkdir -p out
bash tests/win32/wine_env.sh run "$state" build/win32/demo/vorlisk_demo.exe build/win32/vorlisk.dll out
echo "gallery: $(pwd)/out/gallery.png"
