#!/usr/bin/env bash
# Runs 32-bit Windows programs: under Wine directly where the kernel starts 32-bit programs,
# otherwise (or with VORREL_WINE_EMULATED=1) with Wine's 32-bit loader under qemu-i386.
#
#   tools/wine.sh PROGRAM.exe [ARGS...]    one program
#   tools/wine.sh --session COMMAND...     a Linux command, such as ctest, whose own calls of
#                                          this script then share one Wine server
#
# Windows appear on $DISPLAY; without one, in a virtual X server.
set -euo pipefail
. "$(dirname "$0")/common.sh"
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM.exe [ARGS...] | --session COMMAND..." >&2; exit 2; }

if [ "$1" = --session ]; then
  shift
else
  case ${VORREL_WINE_SESSION:-} in
    direct) exec wine "$@" ;;
    # The loader must not start itself again outside the emulator. Without -R it spends 45 s
    # reserving memory; at 0x80000000 it does not start.
    emulated)
      emulated=(env WINELOADERNOEXEC=1 qemu-i386 -R 0x82000000 "$wine_loader" "$@")
      if [ -t 0 ] || [ -t 1 ] || [ -t 2 ]; then
        # Attached to a terminal, the emulated program crashes or hangs once it prints.
        "${emulated[@]}" </dev/null 2>&1 | cat
        exit
      fi
      exec "${emulated[@]}"
      ;;
  esac
  set -- "$0" "$@"  # no session yet: one for this program alone
fi

[ -x "$wine_loader" ] || fail "32-bit Wine is not installed" "Run tools/setup.sh, then try again."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" --session "$@"
fi

if wine_needs_emulator; then
  echo "wine.sh: running 32-bit Wine under qemu-i386"
  export VORREL_WINE_SESSION=emulated WINEARCH=win64
  wineboot=(/usr/lib/wine/wine64 wineboot)
else
  export VORREL_WINE_SESSION=direct WINEARCH=win32
  wineboot=(wineboot)
fi
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=$root/build/wineprefix-$VORREL_WINE_SESSION

# A session ends by stopping the prefix's server, so sessions take turns.
mkdir -p "$root/build"
exec 9>"$WINEPREFIX.lock"
flock -n 9 || { echo "wine.sh: waiting for the other session in $WINEPREFIX" && flock 9; }

stop_server() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

boot() {
  "${wineboot[@]}" "$@" >"$WINEPREFIX.log" 2>&1 ||
    fail "Wine does not start (see $WINEPREFIX.log)" \
         "Run tools/setup.sh and remove $WINEPREFIX, then try again."
}

# The mark comes last, so a prefix whose making was interrupted is made again.
make_prefix() {
  rm -rf "$WINEPREFIX"
  boot -i
  if [ "$VORREL_WINE_SESSION" = emulated ]; then
    # A 64-bit prefix, given the 32-bit libraries: making a 32-bit one hangs in the emulator.
    ln -sf /usr/lib/i386-linux-gnu/wine/i386-windows/* "$WINEPREFIX/drive_c/windows/syswow64/"
  fi
  wineserver -w
  touch "$WINEPREFIX/complete"
}

trap stop_server EXIT
# Without the lock's descriptor: a server that outlives a killed session must not hold it.
{
  stop_server
  [ -f "$WINEPREFIX/complete" ] || make_prefix
  wineserver -p >/dev/null 2>&1
  boot
  "$@"
} 9>&-
