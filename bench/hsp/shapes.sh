#!/usr/bin/env bash
# Two builds in the real interpreter, on the shapes a script draws most:
# shapes_bench.hsp loads this build's DLL through vorlisk.as and another
# build's under a name of its own (as pair.sh does) and times, round by round
# in turn, a whole-screen fade of screen 0 into itself (vk_bcgcopyB -8 and
# vk_algcopyB 128, gmode 0, at 640 x 480 and 1920 x 1080) against the same
# fade from another buffer holding the same picture, and 1000-sprite frames
# onto a 640 x 480 screen at 24, 31, 32, 47 and 48 pixels square
# (vk_algcopyB 128 in gmode 0, vk_gcopyB in gmode 2) beside the
# interpreter's own gcopy drawing the same. RUNS processes of each runtime
# (hsp3.exe with the 32-bit DLLs, hsp3_64.exe with the 64-bit ones), taken in
# turn. Prints two tables of the medians over the processes (each process's
# own figure the median over its rounds): each build's time per call, this /
# other, and for each build the fade in place over the fade from another
# buffer and the odd sprite over the next multiple of 16 (24 over 32, 31 over
# 32, 47 over 48); also written to build/bench-hsp-shapes/results.md. Every
# process first checks that both builds draw the same bytes, that a fade from
# another buffer leaves what the fade in place left, and that the sprites
# equal gcopy's (the alpha blend within 1); a mismatch is reported and makes
# the exit status 1. A measurement, never a test.
#   bench/hsp/shapes.sh OTHER32 OTHER64 [RUNS [DLL32 DLL64]]
# OTHER32 and OTHER64 are the other build's vorlisk.dll and vorlisk_64.dll
# (tools/baseline.sh COMMIT builds them); an OTHER given as - leaves out that
# runtime. RUNS defaults to 3; this build's DLLs to build/win32/vorlisk.dll
# and build/win64/vorlisk_64.dll. The interpreter is VK_HSP_DIR (default
# build/openhsp, built from ../shared/openhsp when missing). The Wine state
# folders are VK_WINE_STATE32 and VK_WINE_STATE64 (default wine32 and wine64
# in build/bench-hsp-shapes), started here and stopped at the end.
set -euo pipefail
if (($# < 2)) || [[ "$1" == - && "$2" == - ]]; then
  awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${3:-3}
other32=$1 other64=$2
dll32=${4:-$root/build/win32/vorlisk.dll}
dll64=${5:-$root/build/win64/vorlisk_64.dll}
for f in "$other32" "$other64" "$dll32" "$dll64"; do
  [[ "$f" == - || -f "$f" ]] || { echo "shapes.sh: no such DLL: $f" >&2; exit 2; }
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

work=$root/build/bench-hsp-shapes
rm -rf "$work/runs"
mkdir -p "$work/runs"
state32=$(realpath -m "${VK_WINE_STATE32:-$work/wine32}")
state64=$(realpath -m "${VK_WINE_STATE64:-$work/wine64}")
wine_env=tests/win32/wine_env.sh
states=()
[[ "$other32" == - ]] || { bash "$wine_env" start "$state32" win32 >/dev/null; states+=("$state32"); }
[[ "$other64" == - ]] || { bash "$wine_env" start "$state64" win64 >/dev/null; states+=("$state64"); }
trap 'for state in "${states[@]}"; do bash "$wine_env" stop "$state"; done' EXIT

# The largest difference of two equally long files' bytes (0 when equal).
max_difference() {
  { cmp -l "$1" "$2" || true; } | awk '
    function oct(s,  v, i) { v = 0; for (i = 1; i <= length(s); i++) v = v * 8 + substr(s, i, 1); return v }
    { d = oct($2) - oct($3); if (d < 0) d = -d; if (d > m) m = d }
    END { print m + 0 }'
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
for i in $(seq 1 "$runs"); do
  for runtime in "${runtimes[@]}"; do
    state=$state32
    [[ "$runtime" == hsp3_64.exe ]] && state=$state64
    dir=$work/runs/${runtime%.exe}-$i
    mkdir -p "$dir"
    cp bench/hsp/shapes_bench.hsp hsp/vorlisk.as "$dir/"
    cp "$dll32" "$dir/vorlisk.dll"
    cp "$dll64" "$dir/vorlisk_64.dll"
    if [[ "$runtime" == hsp3.exe ]]; then
      cp "$other32" "$dir/vorlisk_other.dll"
    else
      cp "$other64" "$dir/vorlisk_other_64.dll"
    fi
    vk_require_dlls "$dir"
    echo "run $i of $runs: $runtime" >&2
    vk_run_in "$dir" "$state" "$runtime" shapes_bench.hsp 900
    # The byte checks of every line: both builds drew the same frame (an
    # alpha fade of a picture over itself leaves it unchanged), each
    # returned stat 0; a fade from another buffer left what the fade in
    # place left; a sprite frame equals gcopy's, the alpha blend within 1.
    while IFS=$'\t' read -r group command shape source _ _ _ _ _ _ _ _ pixels check stat_this stat_other; do
      [[ "$group" == group ]] && continue
      at="$runtime $command $shape $source"
      expected=same
      [[ "$group" == fade && "$command" == vk_algcopyB* ]] && expected=unchanged
      [[ "$pixels" == "$expected" ]] || fail "$at: pixels $pixels"
      [[ "$stat_this" == 0 && "$stat_other" == 0 ]] || fail "$at: stat this $stat_this, other $stat_other"
      [[ "$group" == fade && "$source" != "in place" && "$check" != "as in place" ]] && fail "$at: $check"
      if [[ "$group" == sprite ]]; then
        allowed=0
        [[ "$command" == vk_algcopyB* ]] && allowed=1
        d=$(max_difference "$dir/$check-this.bin" "$dir/$check-gcopy.bin")
        ((d <= allowed)) || fail "$at: this build's frame differs from gcopy's by up to $d"
      fi
    done < <(tr -d '\r' <"$dir/shapes_bench.tsv")
    rm -f "$dir"/px-*.bin
  done
done

# Per process and line: the line's figures and the derived ratios of each
# build: in place / from another buffer on the in-place fade lines, odd /
# even on the odd sprite lines, this / gcopy on the sprite lines (-1: none).
per_line=$(
  for runtime in hsp3 hsp3_64; do
    for f in "$work/runs/$runtime"-*/shapes_bench.tsv; do
      [[ -f "$f" ]] || continue
      tr -d '\r' <"$f" | awk -v rt="$runtime" -F'\t' '
        $1 == "group" { next }
        { n++; g[n] = $1; c[n] = $2; s[n] = $3; src[n] = $4; nt[n] = $7; no[n] = $8; ng[n] = $9; r[n] = $10
          at[$1 SUBSEP $2 SUBSEP $3 SUBSEP $4] = n }
        END {
          even["24x24"] = "32x32"; even["31x31"] = "32x32"; even["47x47"] = "48x48"
          for (i = 1; i <= n; i++) {
            j = 0; gc = -1
            if (g[i] == "fade" && src[i] == "in place") j = at[g[i], c[i], s[i], "another buffer"]
            if (g[i] == "sprite") {
              gc = nt[i] / ng[i]
              if (s[i] in even) j = at[g[i], c[i], even[s[i]], src[i]]
            }
            dt = j ? nt[i] / nt[j] : -1; do_ = j ? no[i] / no[j] : -1
            printf "%s\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%.6f\t%.6f\t%.6f\n", rt, i, g[i], c[i], s[i], src[i], nt[i], no[i], (g[i] == "sprite" ? ng[i] : -1), r[i], gc, dt, do_
          }
        }'
    done
  done
)
# Per runtime and line: the medians over the processes, and the lowest and
# highest process ratio this / other.
table=$(
  sort -t$'\t' -k1,1 -k2,2n -s <<<"$per_line" |
    awk -F'\t' '
      function median(a, n,  i, j, x) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { x = a[i]; a[i] = a[j]; a[j] = x }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
      }
      function flush(  f, m, k, col) {
        if (key == "") return
        printf "%s", head
        for (f = 7; f <= 13; f++) {
          for (k = 1; k <= cnt; k++) col[k] = v[f, k]
          m = median(col, cnt); printf "\t%.6f", m
          if (f == 10) { lo = col[1]; hi = col[cnt] }
        }
        printf "\t%.6f\t%.6f\n", lo, hi
      }
      { k = $1 "\t" $2; if (k != key) { flush(); key = k; cnt = 0; head = $1 "\t" $2 "\t" $3 "\t" $4 "\t" $5 "\t" $6 }
        cnt++; for (f = 7; f <= 13; f++) v[f, cnt] = $f }
      END { flush() }'
)

shown() {
  if [[ "$1" == - ]]; then echo none; else realpath --relative-base="$root" "$1"; fi
}
{
  echo "Two builds of vorlisk in the real interpreter (OpenHSP 3.7 built with MinGW, under"
  echo "$(wine --version 2>/dev/null || echo Wine)): a whole-screen fade of screen 0 into itself against"
  echo "the same from another buffer holding the same picture, and frames of 1000"
  echo "sprites onto a 640 × 480 screen from a sheet of discs on black."
  echo "This build: $(shown "$dll32") and $(shown "$dll64"); other: $(shown "$other32") and $(shown "$other64")."
  echo "Medians over $runs process(es) of each runtime, each process's figure the median over"
  echo "its rounds; this / other in brackets the lowest and highest process."
  echo
  echo "Fades, gmode 0: \`gsel 0 : gmode 0 : vk_gcopyA 0, 0 : pos 0, 0 : vk_bcgcopyB W, H, -8\`"
  echo "in place; from another buffer \`gsel 1 : vk_gcopyA 0, 0 : gsel 0 : ...\`. µs per call."
  echo
  echo "| runtime | command | screen | source | µs this | µs other | this / other | in place / other buffer, this | other |"
  echo "|---|---|---|---|---|---|---|---|---|"
  awk -F'\t' -v runs="$runs" '
    function ratio(x) { return x < 0 ? "–" : sprintf(x >= 0.1 ? "%.3f" : x >= 0.001 ? "%.4f" : "%.1e", x) }
    $3 == "fade" {
      printf "| %s | `%s` | %s | %s | %.2f | %.2f | %s%s | %s | %s |\n", ($1 == "hsp3" ? "32-bit" : "64-bit"), $4, $5, $6,
        $7 / 1000, $8 / 1000, ratio($10), (runs > 1 ? " (" ratio($14) "–" ratio($15) ")" : ""), ratio($12), ratio($13)
    }' <<<"$table"
  echo
  echo "Sprites: each \`gsel 5 : vk_gcopyA sx, sy : gsel 0 : pos x, y\` and the copy;"
  echo "gcopy: \`pos x, y : gcopy 5, sx, sy, w, h\` in gmode 3 rate 128 and gmode 2."
  echo "ns per sprite; odd / even: 24 × 24 and 31 × 31 over 32 × 32, 47 × 47 over 48 × 48."
  echo
  echo "| runtime | command | sprite | ns this | ns other | this / other | ns gcopy | this / gcopy | odd / even, this | other |"
  echo "|---|---|---|---|---|---|---|---|---|---|"
  awk -F'\t' -v runs="$runs" '
    function ratio(x) { return x < 0 ? "–" : sprintf(x >= 0.1 ? "%.3f" : x >= 0.001 ? "%.4f" : "%.1e", x) }
    $3 == "sprite" {
      printf "| %s | `%s` | %s | %.0f | %.0f | %s%s | %.0f | %s | %s | %s |\n", ($1 == "hsp3" ? "32-bit" : "64-bit"), $4, $5,
        $7, $8, ratio($10), (runs > 1 ? " (" ratio($14) "–" ratio($15) ")" : ""), $9, ratio($11), ratio($12), ratio($13)
    }' <<<"$table"
  echo
  ((failures == 0)) && echo "Bytes: every check of every line of every run as listed." ||
    echo "Bytes: $failures check(s) FAILED (see the messages above)."
} | tee "$work/results.md"
((failures == 0))
