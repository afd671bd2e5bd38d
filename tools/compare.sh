#!/usr/bin/env bash
# Compares this tree's DLLs with an earlier commit's at one size, for every
# command and mode, under Wine: builds the baseline (tools/baseline.sh) and
# this tree's DLL benchmark, and runs the benchmark in both architectures
# with --against=<the baseline's DLL> --aa --dll-only. Prints one table: per
# command and mode, the median over the processes of this build's time over
# that build's (this/that; below 1: this build is faster), of the DLL over a
# copy of itself (A/A: the noise), and of the DLL's transparent rows over the
# branch-free rows at its level (bf); then the range of this/that and A/A
# over the cells. A measurement only: never a test, never a gate.
#
#   tools/compare.sh COMMIT [SIZE] [RUNS]
#       COMMIT  any name git knows
#       SIZE    as vorlisk_bench_win32 --size takes it: 1920x1080 (which keeps
#               the copy within one buffer too) unless given
#       RUNS    processes of each architecture, taken in turn; 3 unless given
#   tools/compare.sh --table FILE...
#   tools/compare.sh --summary FILE...
#       the table, or only its range lines, from result files of
#       vorlisk_bench_win32 (say, of runs with --against=ANY.dll --aa)
#   VK_BENCH_BATCH=0.01             seconds per timed batch
#   VK_JOBS=2                       parallel compile jobs
#
# The processes' result lines and logs stay in build/compare/.
set -euo pipefail
cd "$(dirname "$0")/.."

# ratios [-v summary=1] FILE...: the table of the result files' ratios, or
# with summary=1 only the lines that give their range over the cells.
# Result lines: build|command|mode|size|impl|metric<TAB>value.
ratios() {
  local args=()
  while [[ $# -gt 0 && $1 == -v ]]; do args+=("$1" "$2"); shift 2; done
  cat "$@" | tr -d '\r' | awk -F'\t' "${args[@]}" '
function median(list,   v, n, i, j, t) {
  n = split(list, v, " ")
  for (i = 2; i <= n; i++) {
    t = v[i] + 0
    for (j = i - 1; j >= 1 && v[j] + 0 > t; j--) v[j + 1] = v[j]
    v[j + 1] = t
  }
  return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function cell(key) { return (key in values) ? sprintf("%.3f", median(values[key])) : "–" }
{
  n = split($1, f, "|")
  if (n != 6 || f[5] != "dll") next
  if (f[6] != "x_against" && f[6] != "x_aa" && f[6] != "x_branch_free") next
  row = f[2] "|" f[3] "|" f[4]
  if (!(row in seen)) { seen[row] = 1; rows[++nrows] = row }
  key = f[1] "|" row "|" f[6]
  values[key] = (key in values) ? values[key] " " $2 : $2
  all[f[1] "|" f[6]] = (f[1] "|" f[6] in all) ? all[f[1] "|" f[6]] " " $2 : $2
}
END {
  if (!summary) {
    print "| command | mode | size | win32 this/that | win32 A/A | win32 bf | win64 this/that | win64 A/A | win64 bf |"
    print "|---|---|---|---|---|---|---|---|---|"
  }
  for (r = 1; r <= nrows; r++) {
    split(rows[r], c, "|")
    line = "| " c[1] " | " c[2] " | " c[3] " |"
    for (b = 1; b <= 2; b++) {
      build = b == 1 ? "win32" : "win64"
      for (m = 1; m <= 3; m++) {
        metric = m == 1 ? "x_against" : m == 2 ? "x_aa" : "x_branch_free"
        k = build "|" rows[r] "|" metric
        line = line " " cell(k) " |"
        if (k in values && m < 3) cells[build "|" metric] = cells[build "|" metric] " " median(values[k])
      }
    }
    if (!summary) print line
  }
  if (!summary) print ""
  for (b = 1; b <= 2; b++) {
    build = b == 1 ? "win32" : "win64"
    for (m = 1; m <= 2; m++) {
      metric = m == 1 ? "x_against" : "x_aa"
      name = m == 1 ? "this/that" : "A/A"
      k = build "|" metric
      if (!(k in cells)) continue
      n = split(cells[k], v, " "); lo = hi = v[1] + 0; near = 0
      for (i = 1; i <= n; i++) {
        if (v[i] + 0 < lo) lo = v[i] + 0
        if (v[i] + 0 > hi) hi = v[i] + 0
        if (v[i] >= 0.98 && v[i] <= 1.02) near++
      }
      n2 = split(all[k], w, " "); lo2 = hi2 = w[1] + 0
      for (i = 2; i <= n2; i++) { if (w[i] + 0 < lo2) lo2 = w[i] + 0; if (w[i] + 0 > hi2) hi2 = w[i] + 0 }
      # The A/A cells should lie within 1.00 +- 0.02; if not, how far they spread.
      far = 1 - lo > hi - 1 ? 1 - lo : hi - 1
      verdict = m == 1 ? "" : far <= 0.02 ? "; every cell within 1.00 ± 0.02" : \
        sprintf("; spread ±%.3f, %d cells within 1.00 ± 0.02", far, near)
      printf "%s %s over %d cells: median %.3f, min %.3f, max %.3f%s (single processes: %.3f to %.3f)\n",
        build, name, n, median(cells[k]), lo, hi, verdict, lo2, hi2
    }
  }
}'
}

case ${1:-} in
  --table)
    shift
    ratios "$@"
    exit 0
    ;;
  --summary)
    shift
    ratios -v summary=1 "$@"
    exit 0
    ;;
esac
if [[ $# -lt 1 || $# -gt 3 ]]; then
  echo "usage: $0 COMMIT [SIZE] [RUNS] | $0 --table|--summary FILE..." >&2
  exit 2
fi
commit=$1
size=${2:-1920x1080}
runs=${3:-3}
batch=${VK_BENCH_BATCH:-0.01}
jobs=${VK_JOBS:-2}

bash tools/install-deps.sh --bench
mapfile -t baseline < <(bash tools/baseline.sh "$commit")
if [[ ${#baseline[@]} -ne 2 ]]; then
  echo "tools/baseline.sh $commit gave no DLLs" >&2
  exit 1
fi

for arch in win32 win64; do
  toolchain=cmake/mingw-i686.cmake
  [[ $arch == win64 ]] && toolchain=cmake/mingw-x86_64.cmake
  cmake -S . -B "build/bench-$arch" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DVK_BUILD_BENCH=ON -DVK_BUILD_TESTS=OFF >/dev/null
  cmake --build "build/bench-$arch" --target vorlisk vorlisk_bench_win32 --parallel "$jobs"
done

wine_env=tests/win32/wine_env.sh
bash "$wine_env" start build/bench-win32/wine-state win32 >/dev/null
bash "$wine_env" start build/bench-win64/wine-state win64 >/dev/null
trap 'bash "$wine_env" stop build/bench-win32/wine-state; bash "$wine_env" stop build/bench-win64/wine-state' EXIT

results=build/compare
rm -rf "$results"
mkdir -p "$results"
inputs=()
for i in $(seq 1 "$runs"); do
  for arch in win32 win64; do
    dll=vorlisk.dll against=${baseline[0]}
    [[ $arch == win64 ]] && dll=vorlisk_64.dll against=${baseline[1]}
    echo "run $i of $runs: $arch" >&2
    # The baseline's path as Wine sees it from the benchmark's directory.
    rel=$(realpath --relative-to="build/bench-$arch" "$against")
    (cd "build/bench-$arch" &&
      bash "../../$wine_env" run wine-state ./vorlisk_bench_win32.exe --dll="$dll" \
        --against="$rel" --aa --dll-only --size="$size" --batch="$batch" \
        --out="compare-$i.tsv") >"$results/$arch-$i.log" 2>&1
    mv "build/bench-$arch/compare-$i.tsv" "$results/$arch-$i.tsv"
    inputs+=("$results/$arch-$i.tsv")
  done
done

echo
echo "$(git describe --always --dirty) against $(git rev-parse --short "$commit") at $size:" \
  "$runs processes of each architecture, medians; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
ratios "${inputs[@]}"
