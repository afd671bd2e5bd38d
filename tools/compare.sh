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
#   tools/compare.sh --shapes COMMIT [RUNS]
#       the shapes scripts draw instead (vorlisk_bench_win32 --shapes
#       --against --aa): sprites of every width from 1 to 130 against the
#       same sprites padded to the width rounded up to 16, whole buffers in
#       place, moved 4 pixels left
#       or right, scrolled 4 rows up or down, each against its reference.
#       Prints tools/shapes_report.py's table (per shape, command and mode:
#       each build's time over its reference's, this/that, A/A; the range
#       lines), writes it to build/compare-shapes/table.md, and the chart
#       of time against width to build/compare-shapes/width_chart.svg with
#       its numbers in widths.csv and widths.md beside it; a sweep of every
#       width also copies the chart to docs/width_chart.svg. A few minutes a
#       process of each architecture.
#   tools/compare.sh --shapes-table FILE...
#       that table from result files of such runs
#   VK_BENCH_BATCH=0.01             seconds per timed batch
#   VK_SWEEP_BATCH=0.002            seconds per timed batch of the width sweep
#   VK_SHAPES=all                   the shapes (--shapes), VK_WIDTHS=1-130 the
#                                   sweep's widths (--widths)
#   VK_THIS=COMMIT                  this build: that commit's DLLs (built by
#                                   tools/baseline.sh) instead of the tree's,
#                                   for a tree whose sources are being edited
#   VK_JOBS=2                       parallel compile jobs
#
# The processes' result lines and logs stay in build/compare/, those of
# --shapes in build/compare-shapes/.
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
  --shapes-table)
    shift
    python3 tools/shapes_report.py table "$@"
    exit 0
    ;;
esac
shapes= most=3
if [[ ${1:-} == --shapes ]]; then
  shapes=${VK_SHAPES:-all} most=2
  shift
fi
if [[ $# -lt 1 || $# -gt $most ]]; then
  echo "usage: $0 COMMIT [SIZE] [RUNS] | $0 --shapes COMMIT [RUNS]" \
    "| $0 --table|--summary|--shapes-table FILE..." >&2
  exit 2
fi
commit=$1
if [[ -n $shapes ]]; then
  runs=${2:-3}
  widths=${VK_WIDTHS:-1-130}
  sweep_batch=${VK_SWEEP_BATCH:-0.002}
  what=(--shapes="$shapes" --widths="$widths" --sweep-batch="$sweep_batch")
  results=build/compare-shapes
else
  size=${2:-1920x1080}
  runs=${3:-3}
  what=(--dll-only --size="$size")
  results=build/compare
fi
batch=${VK_BENCH_BATCH:-0.01}
jobs=${VK_JOBS:-2}

bash tools/install-deps.sh --bench
mapfile -t baseline < <(bash tools/baseline.sh "$commit")
if [[ ${#baseline[@]} -ne 2 ]]; then
  echo "tools/baseline.sh $commit gave no DLLs" >&2
  exit 1
fi

# The tree as it is built, before the runs.
this=$(git describe --always --dirty) that=$(git rev-parse --short "$commit")
this_dll=(vorlisk.dll vorlisk_64.dll)
if [[ -n ${VK_THIS:-} ]]; then
  mapfile -t this_dll < <(bash tools/baseline.sh "$VK_THIS")
  if [[ ${#this_dll[@]} -ne 2 ]]; then
    echo "tools/baseline.sh $VK_THIS gave no DLLs" >&2
    exit 1
  fi
  this=$(git rev-parse --short "$VK_THIS")
fi
for arch in win32 win64; do
  toolchain=cmake/mingw-i686.cmake
  [[ $arch == win64 ]] && toolchain=cmake/mingw-x86_64.cmake
  cmake -S . -B "build/bench-$arch" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DVK_BUILD_BENCH=ON -DVK_BUILD_TESTS=OFF >/dev/null
  if ! cmake --build "build/bench-$arch" --target vorlisk vorlisk_bench_win32 --parallel "$jobs"; then
    # With VK_THIS the tree's own DLL is not timed: a benchmark built before
    # will do while the tree's sources are half edited.
    [[ -n ${VK_THIS:-} && -f build/bench-$arch/vorlisk_bench_win32.exe ]] || exit 1
    echo "the tree does not build: timing with the benchmark built before" >&2
  fi
done

wine_env=tests/win32/wine_env.sh
bash "$wine_env" start build/bench-win32/wine-state win32 >/dev/null
bash "$wine_env" start build/bench-win64/wine-state win64 >/dev/null
trap 'bash "$wine_env" stop build/bench-win32/wine-state; bash "$wine_env" stop build/bench-win64/wine-state' EXIT

rm -rf "$results"
mkdir -p "$results"
inputs=()
for i in $(seq 1 "$runs"); do
  for arch in win32 win64; do
    dll=${this_dll[0]} against=${baseline[0]}
    [[ $arch == win64 ]] && dll=${this_dll[1]} against=${baseline[1]}
    echo "run $i of $runs: $arch" >&2
    # The DLLs' paths as Wine sees them from the benchmark's directory.
    [[ $dll == */* ]] && dll=$(realpath --relative-to="build/bench-$arch" "$dll")
    rel=$(realpath --relative-to="build/bench-$arch" "$against")
    (cd "build/bench-$arch" &&
      bash "../../$wine_env" run wine-state ./vorlisk_bench_win32.exe --dll="$dll" \
        --against="$rel" --aa "${what[@]}" --batch="$batch" \
        --out="compare-$i.tsv") >"$results/$arch-$i.log" 2>&1
    mv "build/bench-$arch/compare-$i.tsv" "$results/$arch-$i.tsv"
    inputs+=("$results/$arch-$i.tsv")
  done
done

if [[ -z $shapes ]]; then
  echo
  echo "$this against $that at $size:" \
    "$runs processes of each architecture, medians; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  ratios "${inputs[@]}"
  exit 0
fi

{
  echo "$this against $that, shapes $shapes, widths $widths:" \
    "$runs processes of each architecture, medians; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  python3 tools/shapes_report.py table "${inputs[@]}"
} | tee "$results/table.md"
if [[ ",$shapes," == *,sweep,* || $shapes == all ]]; then
  python3 tools/shapes_report.py chart --this="$this" --that="$that" \
    --svg="$results/width_chart.svg" --csv="$results/widths.csv" --md="$results/widths.md" \
    "${inputs[@]}"
  echo
  echo "chart: $results/width_chart.svg; its numbers: $results/widths.csv, $results/widths.md"
  if [[ $widths == 1-130 ]]; then
    cp "$results/width_chart.svg" docs/width_chart.svg
    echo "chart copied to docs/width_chart.svg"
  fi
fi
