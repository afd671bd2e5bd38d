#!/usr/bin/env bash
# Fuzzes the 24 commands for as long as asked:  bash tools/fuzz.sh [seconds]
# (default 600). Builds the fuzz target with clang's libFuzzer, AddressSanitizer
# and UBSan in build/fuzz, starts from the seed corpus fuzz/corpus, keeps what
# it finds in build/fuzz/long-run/corpus and any fault's input in
# a directory of its run under build/fuzz/long-run/artifacts, and prints inputs and commands executed,
# coverage and faults.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

bash tools/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVK_BUILD_FUZZ=ON -DVK_BUILD_TESTS=OFF \
  >/dev/null
cmake --build build/fuzz --target vorlisk_fuzz
bash fuzz/run_fuzzer.sh build/fuzz/fuzz/vorlisk_fuzz fuzz/corpus build/fuzz/long-run \
  -max_total_time="$seconds" -max_len=4096
