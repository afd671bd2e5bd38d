#!/usr/bin/env bash
# Builds and runs the copy benchmarks: natively with Google Benchmark at
# every level the CPU has (with OpenCV for comparison), and the real DLLs,
# 32-bit and 64-bit, under Wine. Each program runs several times in separate processes, taken
# in turn; the medians go into one table, printed and written to
# bench/results.md; then the benchmark in the real interpreter
# (bench/hsp/run.sh). A measurement only: never a test, never a gate. The
# DLL benchmark also times each module against a copy of itself (--aa); the
# table's note gives how far those ratios spread, the noise of comparing
# builds. To compare this tree with an earlier commit at one size:
# tools/compare.sh COMMIT [SIZE].
#
#   tools/bench.sh [RUNS]          RUNS defaults to 5
#   VK_BENCH_MIN_TIME=0.1          seconds per native case and run
#   VK_BENCH_BATCH=0.01            seconds per timed batch in the Win32 program
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
min_time=${VK_BENCH_MIN_TIME:-0.1}
batch=${VK_BENCH_BATCH:-0.01}

bash tools/install-deps.sh --bench

cmake -S . -B build/bench-native -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVK_BUILD_BENCH=ON -DVK_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench-native --target vorlisk_bench_native vorlisk_bench_report
cmake -S . -B build/bench-win32 -G Ninja --toolchain cmake/mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVK_BUILD_BENCH=ON -DVK_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench-win32 --target vorlisk vorlisk_bench_win32
cmake -S . -B build/bench-win64 -G Ninja --toolchain cmake/mingw-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVK_BUILD_BENCH=ON -DVK_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench-win64 --target vorlisk vorlisk_bench_win32

results=build/bench-native/results
rm -rf "$results"
mkdir -p "$results"
wine_env=tests/win32/wine_env.sh
wine_state=build/bench-win32/wine-state
wine64_state=build/bench-win64/wine-state
bash "$wine_env" start "$wine_state" win32 >/dev/null
bash "$wine_env" start "$wine64_state" win64 >/dev/null
trap 'bash "$wine_env" stop "$wine_state"; bash "$wine_env" stop "$wine64_state"' EXIT

inputs=()
for i in $(seq 1 "$runs"); do
  echo "run $i of $runs: native" >&2
  build/bench-native/bench/native/vorlisk_bench_native --vk_out="$results/native-$i.tsv" \
    --vk_min_time="$min_time" --benchmark_color=false >"$results/native-$i.log" 2>&1
  echo "run $i of $runs: DLL under Wine" >&2
  (cd build/bench-win32 &&
    bash "../../$wine_env" run wine-state ./vorlisk_bench_win32.exe --dll=vorlisk.dll \
      --aa --out=win32-$i.tsv --batch="$batch") >"$results/win32-$i.log" 2>&1
  mv "build/bench-win32/win32-$i.tsv" "$results/"
  echo "run $i of $runs: 64-bit DLL under Wine" >&2
  (cd build/bench-win64 &&
    bash "../../$wine_env" run wine-state ./vorlisk_bench_win32.exe --dll=vorlisk_64.dll \
      --aa --out=win64-$i.tsv --batch="$batch") >"$results/win64-$i.log" 2>&1
  mv "build/bench-win64/win64-$i.tsv" "$results/"
  inputs+=("$results/native-$i.tsv" "$results/win32-$i.tsv" "$results/win64-$i.tsv")
done

cpuinfo() { grep -m1 "^$1[[:space:]]*:" /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'; }
# The model name alone can be as vague as "AMD EPYC"; family, model and the
# last-level cache tell machines apart.
l3=$(lscpu 2>/dev/null | sed -n 's/^L3 cache: *\([^(]*[^ (]\).*/\1/p')
cpu="$(cpuinfo 'model name') (family $(cpuinfo 'cpu family'), model $(cpuinfo model)${l3:+, L3 $l3})"
commit=$(git describe --always --dirty 2>/dev/null || echo unknown)
aa=$(bash tools/compare.sh --summary "$results"/win32-*.tsv "$results"/win64-*.tsv |
  sed -n 's/ A\/A over / over /p' | awk 'NR > 1 { printf " · " } { printf "%s", $0 }')
build/bench-native/bench/report/vorlisk_bench_report \
  --info="cpu=$cpu, $(nproc) cores" \
  --info="wine=$(wine --version 2>/dev/null || echo 'wine ?')" \
  --info="runs=$runs processes of each program, taken in turn; medians" \
  --info="date=$(date -u +%Y-%m-%d)" \
  --info="commit=$commit" \
  --info="note=The DLL against a copy of itself (A/A), its time over the copy's, batch for batch in turn, medians over the processes: $aa." \
  "${inputs[@]}" | tee bench/results.md

# The same copies in the real interpreter, against its own gcopy (its table:
# bench/hsp/results.md).
bash bench/hsp/run.sh "$runs" build/bench-win32/vorlisk.dll build/bench-win64/vorlisk_64.dll
