#!/usr/bin/env bash
# The rows of windows past the caches prefetch both buffers ahead; a prefetch
# the compiler drops changes no byte, so only the object code shows it. For
# each level's row object: the opaque window functions and every walked
# transparent row (counting_row, branch_free_rows, skipping_rows, which
# prefetch when their window is past the caches) hold prefetch instructions, and the
# rows shorter than a step, which are never past the caches, hold none.
# LEVELS is the build's list of levels (VK_ROW_LEVELS): each must have its
# row object.
#   prefetch_check.sh OBJDUMP "LEVELS" OBJECT...
set -euo pipefail
objdump=$1
read -r -a levels <<<"$2"
shift 2
status=0
[[ ${#levels[@]} -gt 0 ]] || { echo "no levels given" >&2; exit 1; }
for level in "${levels[@]}"; do
  obj=
  for o in "$@"; do
    [[ "$(basename "$o")" == rows_"$level".* ]] && obj=$o
  done
  if [[ -z "$obj" ]]; then
    echo "level $level: no row object rows_$level.* among the core's objects" >&2
    status=1
    continue
  fi
  # One line per function: its prefetch count, then its demangled name.
  report=$("$objdump" -d -C --no-show-raw-insn "$obj" | awk '
    /^[0-9a-f]+ <.*>:$/ { if (name != "") print n "\t" name; name = $0; n = 0; next }
    /prefetch/ { n++ }
    END { if (name != "") print n "\t" name }')
  ok=1
  fail() {
    echo "$(basename "$obj"): $1" >&2
    status=1
    ok=0
  }
  grep -q $'^[1-9][0-9]*\t.*window<false' <<<"$report" ||
    fail "no opaque window prefetches"
  walked=$(grep -Ec $'\t.*(counting_row|branch_free_rows|skipping_rows)<' <<<"$report" || true)
  [[ $walked -gt 0 ]] || fail "no walked transparent rows found"
  if grep -E $'^0\t.*(counting_row|branch_free_rows|skipping_rows)<' <<<"$report" >&2; then
    fail "walked rows above without prefetches"
  fi
  if grep -E $'^[1-9][0-9]*\t.*short_transparent_rows<' <<<"$report" >&2; then
    fail "short rows above prefetch"
  fi
  [[ $ok -eq 0 ]] || echo "$(basename "$obj"): $walked walked rows, all prefetching"
done
exit $status
