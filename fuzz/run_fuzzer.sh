#!/usr/bin/env bash
# Runs the fuzz target from a seed corpus and prints what it did.
#   run_fuzzer.sh FUZZER SEED_CORPUS WORK_DIR [--fresh] [libFuzzer flags...]
# New inputs go to WORK_DIR/corpus (emptied first with --fresh), faults to a
# directory of this run's own under WORK_DIR/artifacts, which keeps what
# earlier runs found. Exits non-zero when this run found a fault.
set -uo pipefail

fuzzer=$1 seeds=$2 work=$3
shift 3
if [[ "${1:-}" == "--fresh" ]]; then
  rm -rf "$work/corpus"
  shift
fi
artifacts="$work/artifacts/$(date -u +%Y%m%dT%H%M%S)-$$"
mkdir -p "$work/corpus" "$artifacts"
log="$work/fuzz.log"

"$fuzzer" -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" \
  "$work/corpus" "$seeds" >"$log" 2>&1
status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
coverage=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
commands=$(sed -n 's/^vorlisk: \([0-9]*\) commands executed$/\1/p' "$log" | tail -1)
levels=$(sed -n 's/^vorlisk: levels //p' "$log" | head -1)
faults=$(find "$artifacts" -type f | wc -l)

echo "fuzz run: ${executions:-?} inputs in ${seconds:-?} s, ${commands:-?} commands" \
  "at levels ${levels:-?}; ${coverage:-no coverage line}; faults: $faults"
if [[ $status -ne 0 || $faults -ne 0 ]]; then
  tail -n 60 "$log"
  find "$artifacts" -type f
  exit 1
fi
rmdir "$artifacts" 2>/dev/null || true
