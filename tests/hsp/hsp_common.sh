# Sourced (not run) by the scripts that compile real scripts against the
# header and both DLLs: the real-script tests, bench/hsp/run.sh and
# bench/hsp/pair.sh.
#
#   vk_require_dlls DIR
#       exits 77 (skipped, with a message) unless DIR holds vorlisk.as,
#       vorlisk.dll and vorlisk_64.dll: every script gets both DLLs beside it,
#       since the header picks one by the runtime it is compiled for.
#   vk_hsp_wrapper [--hsp64] OUT SCRIPT [LINE...]
#       writes OUT, a script that holds each LINE and then includes SCRIPT
#       (a name relative to OUT's folder, where it is compiled). With
#       --hsp64 it first includes hsp3_64.as, written beside OUT: a stand-in
#       for the 64-bit runtime's own header, which a script for that runtime
#       includes first and which the interpreter's source does not hold. Like
#       the real one, it defines __hsp64__.

vk_require_dlls() {
  local f
  for f in vorlisk.as vorlisk.dll vorlisk_64.dll; do
    [[ -f "$1/$f" ]] || {
      echo "SKIPPED: no $f in $1: the scripts need the header and both DLLs beside them" \
           "(build the win32 and win64 presets first; tools/test.sh builds both before testing)"
      exit 77
    }
  done
}

vk_hsp_wrapper() {
  local hsp64=0
  if [[ "$1" == --hsp64 ]]; then
    hsp64=1
    shift
  fi
  local out=$1 script=$2
  shift 2
  {
    if ((hsp64)); then
      echo '#define __hsp64__' >"$(dirname "$out")/hsp3_64.as"
      echo '#include "hsp3_64.as"'
    fi
    (($#)) && printf '%s\n' "$@"
    printf '#include "%s"\n' "$script"
  } >"$out"
}

vk_run_in() {
  local dir=$1 state=$2 runtime=$3 script=$4 seconds=$5 status=0
  if [[ "$runtime" == hsp3_64.exe ]]; then
    vk_hsp_wrapper --hsp64 "$dir/run64.hsp" "$script"
    script=run64.hsp
  fi
  bash tests/hsp/hsp_script.sh "$state" "$runtime" "$dir/$script" "$seconds" >"$dir/log" 2>&1 ||
    status=$?
  if ((status != 0)); then
    cat "$dir/log" >&2
    echo "FAIL: $runtime exited $status (124: still running after $seconds s)" >&2
    exit 1
  fi
}
