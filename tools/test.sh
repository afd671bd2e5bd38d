#!/usr/bin/env bash
# Builds both builds and runs every test: native unit tests, then the Win32
# test programs against the real DLL under Wine. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

cmake --preset native
cmake --build --preset native
ctest --preset native

cmake --preset win32
cmake --build --preset win32
ctest --preset win32
