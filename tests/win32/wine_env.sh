#!/usr/bin/env bash
# Wine for the Windows tests: one prefix and one Xvfb display for a whole run.
#   wine_env.sh start STATE_DIR [win32|win64]
#                                 create the prefix of that architecture
#                                 (win32 unless given), start Xvfb
#   wine_env.sh run STATE_DIR EXE [ARGS...]
#   wine_env.sh stop STATE_DIR    stop this prefix's wineserver and our Xvfb
set -euo pipefail

cmd=$1
state=$(realpath -m "$2")
shift 2

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="$state/prefix"

# The architecture given at start, kept for run and stop.
if [[ "$cmd" == start ]]; then
  arch=${1:-win32}
  mkdir -p "$state"
  echo "$arch" >"$state/arch"
elif [[ -f "$state/arch" ]]; then
  arch=$(cat "$state/arch")
else
  arch=win32
fi
case "$arch" in
  win32 | win64) export WINEARCH=$arch ;;
  *)
    echo "unknown Wine architecture $arch" >&2
    exit 2
    ;;
esac

load_display() {
  if [[ -f "$state/display" ]]; then
    DISPLAY=$(cat "$state/display")
    export DISPLAY
  fi
}

case "$cmd" in
  start)
    # Xvfb on the first free display number from 90 up.
    if [[ -f "$state/xvfb.pid" ]] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then
      :
    else
      # Xvfb picks a free display number itself and writes it to fd 3.
      Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
        3>"$state/display.num" >"$state/xvfb.log" 2>&1 &
      echo $! >"$state/xvfb.pid"
      for _ in $(seq 1 100); do
        [[ -s "$state/display.num" ]] && break
        sleep 0.1
      done
      echo ":$(tr -d '[:space:]' <"$state/display.num")" >"$state/display"
    fi
    load_display
    wineboot -i >"$state/wineboot.log" 2>&1 || true
    # A crash ends the process at once instead of waiting in the crash
    # debugger (a test then fails in seconds, not at its timeout); and
    # windows are not handed to a window manager, which Xvfb lacks and Wine
    # would wait for at every exit.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >>"$state/wineboot.log" 2>&1
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger \
      /t REG_SZ /d '' /f >>"$state/wineboot.log" 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
      >>"$state/wineboot.log" 2>&1
    wineserver -w || true
    echo "$WINEARCH wine prefix $WINEPREFIX on display $DISPLAY"
    ;;
  run)
    load_display
    exec wine "$@"
    ;;
  stop)
    wineserver -k 2>/dev/null || true
    if [[ -f "$state/xvfb.pid" ]]; then
      kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
      rm -f "$state/xvfb.pid"
    fi
    ;;
  *)
    echo "usage: $0 start|run|stop STATE_DIR ..." >&2
    exit 2
    ;;
esac
