#!/usr/bin/env bash
# Builds every build and runs every test: native unit tests, the fuzz
# target, then the Windows test programs against the real DLLs under Wine:
# vorlisk.dll in a 32-bit prefix, vorlisk_64.dll in a 64-bit one, and real
# scripts in the real HSP interpreter, built first from ../shared/openhsp
# when it is there. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# Parallel compile jobs; the default keeps a shared machine usable.
jobs=${VK_JOBS:-2}

bash tools/install-deps.sh

cmake --preset native
cmake --build --preset native --parallel "$jobs"
ctest --preset native

# The fuzz target, built by clang with libFuzzer: replays the seed corpus,
# then a short fixed-seed run from it.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVK_BUILD_FUZZ=ON -DVK_BUILD_TESTS=OFF
cmake --build build/fuzz --parallel "$jobs"
ctest --test-dir build/fuzz --output-on-failure

# The interpreter for the real-script tests, into build/openhsp (the trees'
# VK_HSP_DIR); a later run finds it up to date. Without its source the
# real-script tests report themselves skipped.
openhsp=${VK_OPENHSP_SOURCE:-../shared/openhsp}
if [[ -f "$openhsp/build.sh" ]]; then
  bash "$openhsp/build.sh" build/openhsp -j "$jobs"
else
  echo "no $openhsp/build.sh: the real-script tests will be skipped" >&2
fi

# Both trees before either's tests: the real-script tests put both DLLs
# beside each script.
cmake --preset win32
cmake --build --preset win32 --parallel "$jobs"
cmake --preset win64
cmake --build --preset win64 --parallel "$jobs"
ctest --preset win32
ctest --preset win64
