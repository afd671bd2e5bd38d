#!/usr/bin/env bash
# Two builds in the real interpreter: pair_bench.hsp loads this build's DLL
# through vorlisk.as and another build's under a name of its own, and times
# every B copy command, opaque (gmode 0) and transparent (gmode 2), on two
# 3840 x 2160 buffers, round by round in turn. RUNS processes of each runtime
# (hsp3.exe with the 32-bit DLLs, hsp3_64.exe with the 64-bit ones), taken
# in turn. Prints a table of the medians over the processes of each build's
# ms per call and of the ratio this / other (each process's own figure is
# the median over its rounds), also written to build/bench-hsp-pair/results.md;
# every process first checks that both builds draw the same bytes, and a
# mismatch is reported and makes the exit status 1. A measurement, never a
# test; run it against a copy of this build first: its spread is the noise.
#   bench/hsp/pair.sh OTHER32 OTHER64 [RUNS [DLL32 DLL64]]
# OTHER32 and OTHER64 are the other build's vorlisk.dll and vorlisk_64.dll
# (tools/baseline.sh COMMIT builds them); they are copied beside the script
# as vorlisk_other.dll and vorlisk_other_64.dll; an OTHER given as - leaves
# out that runtime (for a build older than the 64-bit DLL). RUNS defaults to
# 5; this build's DLLs to build/win32/vorlisk.dll and
# build/win64/vorlisk_64.dll. The interpreter is VK_HSP_DIR (default
# build/openhsp, built from ../shared/openhsp when missing).
set -euo pipefail
if (($# < 2)) || [[ "$1" == - && "$2" == - ]]; then
  awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${3:-5}
other32=$1 other64=$2
dll32=${4:-$root/build/win32/vorlisk.dll}
dll64=${5:-$root/build/win64/vorlisk_64.dll}
for f in "$other32" "$other64" "$dll32" "$dll64"; do
  [[ "$f" == - || -f "$f" ]] || { echo "pair.sh: no such DLL: $f" >&2; exit 2; }
done
runtimes=()
[[ "$other32" == - ]] || { other32=$(realpath "$other32"); runtimes+=(hsp3.exe); }
[[ "$other64" == - ]] || { other64=$(realpath "$other64"); runtimes+=(hsp3_64.exe); }
dll32=$(realpath "$dll32")
dll64=$(realpath "$dll64")
cd "$root"
source tests/hsp/hsp_common.sh
export VK_HSP_DIR=${VK_HSP_DIR:-$root/build/openhsp}
openhsp=${VK_OPENHSP_SOURCE:-../shared/openhsp}
if [[ ! -f "$VK_HSP_DIR/hsp3.exe" && -f "$openhsp/build.sh" ]]; then
  bash "$openhsp/build.sh" "$VK_HSP_DIR" -j "${VK_JOBS:-2}" >&2
fi

work=$root/build/bench-hsp-pair
rm -rf "$work/runs"
mkdir -p "$work/runs"
wine_env=tests/win32/wine_env.sh
states=()
[[ "$other32" == - ]] || states+=("$work/wine32")
[[ "$other64" == - ]] || states+=("$work/wine64")
for state in "${states[@]}"; do
  arch=win32
  [[ "$state" == */wine64 ]] && arch=win64
  bash "$wine_env" start "$state" "$arch" >/dev/null
done
trap 'for state in "${states[@]}"; do bash "$wine_env" stop "$state"; done' EXIT

failures=0
for i in $(seq 1 "$runs"); do
  for runtime in "${runtimes[@]}"; do
    state=$work/wine32
    [[ "$runtime" == hsp3_64.exe ]] && state=$work/wine64
    dir=$work/runs/${runtime%.exe}-$i
    mkdir -p "$dir"
    cp bench/hsp/pair_bench.hsp hsp/vorlisk.as "$dir/"
    cp "$dll32" "$dir/vorlisk.dll"
    cp "$dll64" "$dir/vorlisk_64.dll"
    if [[ "$runtime" == hsp3.exe ]]; then
      cp "$other32" "$dir/vorlisk_other.dll"
    else
      cp "$other64" "$dir/vorlisk_other_64.dll"
    fi
    vk_require_dlls "$dir"
    echo "run $i of $runs: $runtime" >&2
    vk_run_in "$dir" "$state" "$runtime" pair_bench.hsp 900
    # The byte check of every case: both builds drew the same frame, and
    # each returned stat 0.
    while IFS=$'\t' read -r name gmode _ _ _ _ _ _ _ pixels stat_this stat_other; do
      [[ "$name" == case ]] && continue
      if [[ "$pixels" != same || "$stat_this" != 0 || "$stat_other" != 0 ]]; then
        echo "FAIL: $runtime $name gmode $gmode: pixels $pixels, stat this $stat_this, other $stat_other" >&2
        failures=$((failures + 1))
      fi
    done < <(tr -d '\r' <"$dir/pair_bench.tsv")
  done
done

# Per runtime and line (a case and gmode, in the script's order): the medians
# over the processes of ms this, ms other and the ratio, and the lowest and
# highest process ratio.
table=$(
  for runtime in hsp3 hsp3_64; do
    for f in "$work/runs/$runtime"-*/pair_bench.tsv; do
      [[ -f "$f" ]] || continue
      awk -v rt="$runtime" -F'\t' '$1 != "case" { print rt "\t" NR "\t" $1 "\t" $2 "\t" $5 "\t" $6 "\t" $7 }' "$f"
    done
  done | sort -t$'\t' -k1,1 -k2,2n -s |
    awk -F'\t' '
      function median(a, n,  i, j, x) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { x = a[i]; a[i] = a[j]; a[j] = x }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
      }
      function flush() {
        if (key == "") return
        mt = median(ms_this, cnt); mo = median(ms_other, cnt); r = median(ratio, cnt)
        printf "%s\t%s\t%s\t%.2f\t%.2f\t%.3f\t%.3f\t%.3f\n", key, name, gmode, mt, mo, r, ratio[1], ratio[cnt]
      }
      { k = $1 "\t" $2; if (k != key) { flush(); key = k; cnt = 0 }
        name = $3; gmode = $4; cnt++; ms_this[cnt] = $5; ms_other[cnt] = $6; ratio[cnt] = $7 }
      END { flush() }'
)

shown() {
  if [[ "$1" == - ]]; then echo none; else realpath --relative-base="$root" "$1"; fi
}
{
  echo "Two builds of vorlisk in the real interpreter (OpenHSP 3.7 built with MinGW, under"
  echo "$(wine --version 2>/dev/null || echo Wine)): every B copy of a whole 3840 × 2160 buffer into"
  echo "another, the source in runs of 1 to 64 pixels, each black or not by a coin toss."
  echo "This build: $(shown "$dll32") and $(shown "$dll64"); other: $(shown "$other32") and $(shown "$other64")."
  echo "Medians over $runs process(es) of each runtime, each process's figure the median over"
  echo "its rounds: ms per call, and this / other (in brackets the lowest and highest process)."
  echo
  echo "| command | gmode | 32-bit ms this | ms other | this / other | 64-bit ms this | ms other | this / other |"
  echo "|---|---|---|---|---|---|---|---|"
  awk -F'\t' -v runs="$runs" '
    { line[$2]; cell[$1, $2] = sprintf("%s | %s | %s", $5, $6, $7) (runs > 1 ? sprintf(" (%s–%s)", $8, $9) : ""); name[$2] = $3; gmode[$2] = $4 }
    END {
      for (l = 2; (l in line); l++) {
        a = (("hsp3" SUBSEP l) in cell) ? cell["hsp3", l] : "– | – | –"
        b = (("hsp3_64" SUBSEP l) in cell) ? cell["hsp3_64", l] : "– | – | –"
        printf "| `%s` | %s | %s | %s |\n", name[l], gmode[l], a, b
      }
    }' <<<"$table"
  echo
  # The spread over the cells: what an A/A run shows as its noise.
  awk -F'\t' '
    { n++; if ($7 >= 0.98 && $7 <= 1.02) near++
      at = $3 " gmode " $4 ", " ($1 == "hsp3" ? "32-bit" : "64-bit")
      if (n == 1 || $7 < lo) { lo = $7; lo_at = at }
      if (n == 1 || $7 > hi) { hi = $7; hi_at = at } }
    END { printf "Over the %d cells: this / other from %s (%s) to %s (%s); %d within 1.00 ± 0.02.\n", n, lo, lo_at, hi, hi_at, near }' <<<"$table"
  ((failures == 0)) && echo "Bytes: both builds drew the same frame in every case of every run." ||
    echo "Bytes: $failures case(s) FAILED the check (see the messages above)."
} | tee "$work/results.md"
((failures == 0))
