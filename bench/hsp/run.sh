#!/usr/bin/env bash
# The benchmark in the real interpreter: gcopy_bench.hsp, run RUNS times in
# the 32-bit runtime (hsp3.exe) and in the 64-bit one (hsp3_64.exe), taking
# turns, each run its own process; checks every run's pixels (vorlisk's frame
# equal to the built-in's, the alpha copy within 1) and prints a table of the
# median ratios, also written to bench/hsp/results.md. A measurement, never a
# test.
#   bench/hsp/run.sh [RUNS [DLL32 DLL64]]
# RUNS defaults to 5; the DLLs to build/win32/vorlisk.dll and
# build/win64/vorlisk_64.dll. The interpreter is VK_HSP_DIR (default
# build/openhsp, built from ../shared/openhsp when missing). To time this
# build against another one instead: bench/hsp/pair.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source tests/hsp/hsp_common.sh
runs=${1:-5}
dll32=$(realpath "${2:-build/win32/vorlisk.dll}")
dll64=$(realpath "${3:-build/win64/vorlisk_64.dll}")
export VK_HSP_DIR=${VK_HSP_DIR:-$root/build/openhsp}
openhsp=${VK_OPENHSP_SOURCE:-../shared/openhsp}
if [[ ! -f "$VK_HSP_DIR/hsp3.exe" && -f "$openhsp/build.sh" ]]; then
  bash "$openhsp/build.sh" "$VK_HSP_DIR" -j "${VK_JOBS:-2}" >&2
fi

work=$root/build/bench-hsp
rm -rf "$work/runs"
mkdir -p "$work/runs"
wine_env=tests/win32/wine_env.sh
bash "$wine_env" start "$work/wine32" win32 >/dev/null
bash "$wine_env" start "$work/wine64" win64 >/dev/null
trap 'bash "$wine_env" stop "$work/wine32"; bash "$wine_env" stop "$work/wine64"' EXIT

# The largest difference of two equally long files' bytes (0 when equal).
max_difference() {
  { cmp -l "$1" "$2" || true; } | awk '
    function oct(s,  v, i) { v = 0; for (i = 1; i <= length(s); i++) v = v * 8 + substr(s, i, 1); return v }
    { d = oct($2) - oct($3); if (d < 0) d = -d; if (d > m) m = d }
    END { print m + 0 }'
}

failures=0
for i in $(seq 1 "$runs"); do
  for runtime in hsp3.exe hsp3_64.exe; do
    state=$work/wine32
    [[ "$runtime" == hsp3_64.exe ]] && state=$work/wine64
    dir=$work/runs/${runtime%.exe}-$i
    mkdir -p "$dir"
    cp bench/hsp/gcopy_bench.hsp hsp/vorlisk.as "$dir/"
    cp "$dll32" "$dll64" "$dir/"
    echo "run $i of $runs: $runtime" >&2
    vk_run_in "$dir" "$state" "$runtime" gcopy_bench.hsp 600
    # The pixels of every case: equal, the alpha copy within 1; and drawn.
    while IFS=$'\t' read -r name shape _; do
      [[ "$name" == case || "$name" == call ]] && continue
      a=$dir/px-$name-$shape-builtin.bin b=$dir/px-$name-$shape-vorlisk.bin
      allowed=0
      [[ "$name" == alpha128 ]] && allowed=1
      d=$(max_difference "$a" "$b")
      if ((d > allowed)); then
        echo "FAIL: $runtime $name $shape: vorlisk's pixels differ from gcopy's by up to $d" >&2
        failures=$((failures + 1))
      fi
      if cmp -s "$a" "$dir/px-start.bin"; then
        echo "FAIL: $runtime $name $shape: gcopy drew nothing" >&2
        failures=$((failures + 1))
      fi
    done <"$dir/gcopy_bench.tsv"
    rm -f "$dir"/px-*.bin
  done
done

# Per runtime, case and shape: the median over the runs of builtin / vorlisk
# (how many times as fast as the built-in gcopy vorlisk draws the frame), and
# for the sprites the median share of the vorlisk sprite's time that the
# interpreter's own five commands take (the "call" line).
table=$(
  for runtime in hsp3 hsp3_64; do
    for f in "$work"/runs/$runtime-*/gcopy_bench.tsv; do
      awk -v rt="$runtime" -F'\t' '
        $1 == "call" { call[$2] = $6 }
        $1 != "case" && $1 != "call" { t[$1 "\t" $2] = $5 "\t" $6; order[++n] = $1 "\t" $2 }
        END {
          for (i = 1; i <= n; i++) {
            split(t[order[i]], v, "\t"); split(order[i], k, "\t")
            share = (k[2] in call) ? call[k[2]] / v[2] : -1
            printf "%s\t%s\t%s\t%.6f\t%.6f\n", rt, k[1], k[2], v[1] / v[2], share
          }
        }' "$f"
    done
  done | sort -t$'\t' -k1,1 -k2,2 -k3,3 -s |
    awk -F'\t' '
      function flush() {
        if (key == "") return
        m = asort_median(r, cnt); s = asort_median(sh, cnt)
        print key "\t" m "\t" s
      }
      function asort_median(a, n,  i, j, x) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { x = a[i]; a[i] = a[j]; a[j] = x }
        return a[int((n + 1) / 2)]
      }
      { k = $1 "\t" $2 "\t" $3; if (k != key) { flush(); key = k; cnt = 0 } cnt++; r[cnt] = $4; sh[cnt] = $5 }
      END { flush() }'
)

cell() {  # RUNTIME CASE SHAPE -> "N×"
  awk -F'\t' -v rt="$1" -v c="$2" -v s="$3" '$1 == rt && $2 == c && $3 == s { printf "%.1f×", $4 }' <<<"$table"
}
share() {  # RUNTIME SHAPE -> the interpreter's share of a black-keyed vorlisk sprite
  awk -F'\t' -v rt="$1" -v s="$2" '$1 == rt && $2 == "black" && $3 == s { printf "%.0f%%", $5 * 100 }' <<<"$table"
}
{
  echo "vorlisk's copies in the real interpreter (OpenHSP 3.7 built with MinGW, under"
  echo "$(wine --version 2>/dev/null || echo Wine)), as N× the built-in gcopy drawing the same frame into a"
  echo "640×480 buffer: the median over $runs processes of each runtime, taken in turn."
  echo
  echo "| built-in | vorlisk | pixels | runtime | 640×480 | 200 × 16×16 | 200 × 32×32 | 200 × 64×64 |"
  echo "|---|---|---|---|---|---|---|---|"
  rows=("copy|\`gcopy\` gmode 0|\`vk_gcopyB\`, gmode 0|equal"
    "black|\`gcopy\` gmode 2|\`vk_gcopyB\`, gmode 2|equal"
    "alpha128|\`gcopy\` gmode 3, rate 128|\`vk_algcopyB\` 128, gmode 0|within 1"
    "add128|\`gcopy\` gmode 5, rate 128|\`vk_adgcopyB\` 128|equal")
  for row in "${rows[@]}"; do
    IFS='|' read -r name builtin ours pixels <<<"$row"
    for runtime in hsp3 hsp3_64; do
      label="32-bit"
      [[ "$runtime" == hsp3_64 ]] && label="64-bit"
      echo "| $builtin | $ours | $pixels | $label | $(cell $runtime $name 640x480) | $(cell $runtime $name 16) | $(cell $runtime $name 32) | $(cell $runtime $name 64) |"
    done
  done
  echo
  echo "The interpreter's own share of a black-keyed vorlisk sprite (its five commands"
  echo "with a 0×0 copy, against the whole sprite): 32-bit $(share hsp3 16) at 16×16,"
  echo "$(share hsp3 32) at 32×32, $(share hsp3 64) at 64×64; 64-bit $(share hsp3_64 16), $(share hsp3_64 32), $(share hsp3_64 64)."
  ((failures == 0)) && echo "Pixels: every case of every run as listed." ||
    echo "Pixels: $failures case(s) FAILED the check (see the messages above)."
} | tee bench/hsp/results.md
((failures == 0))
