#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Runs a test program on a desktop of its own: an X server (Xvfb) with a system tray host
# (trayer) on it, and a private D-Bus session bus with the notification recorder owning the
# notification service. The test program finds the recorder's file in
# CYCLARIUM_NOTIFICATION_RECORD.
#
# usage: run_with_desktop.sh RECORDER TEST_PROGRAM [ARGS...]
set -euo pipefail
recorder=$1
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/cyclarium-desktop-XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# The tray host: it owns the tray selection once its window shows. On a busy machine it
# has been seen not to come up; it is started again, three times at most.
tray_shown=false
for attempt in 1 2 3; do
  trayer --edge bottom --align right --widthtype request --height 24 \
    > "$work/trayer-$attempt.log" 2>&1 &
  tray_pid=$!
  pids+=("$tray_pid")
  for _ in $(seq 50); do
    if xwininfo -root -tree 2>/dev/null | grep -qi trayer; then tray_shown=true; break; fi
    sleep 0.1
  done
  $tray_shown && break
  echo "the tray host did not show (attempt $attempt):"
  cat "$work/trayer-$attempt.log"
  kill "$tray_pid" 2>/dev/null || true
done
# Without a tray host there is nothing to test here: the run is counted as skipped, not
# passed (CTest is told so by the code 77).
$tray_shown || { echo "no tray host came up on the test display: skipped"; exit 77; }

export CYCLARIUM_NOTIFICATION_RECORD="$work/notifications.txt"
# A fresh session bus for the recorder and the test program only.
# The recorder ends with the test program, so that nothing outlives the bus.
dbus-run-session -- bash -c '
  "$1" "$CYCLARIUM_NOTIFICATION_RECORD" "$2/recorder-ready" &
  recorder=$!
  for _ in $(seq 100); do [ -e "$2/recorder-ready" ] && break; sleep 0.1; done
  [ -e "$2/recorder-ready" ] || { echo "the notification recorder did not start"; exit 1; }
  shift 2
  status=0
  "$@" || status=$?
  kill "$recorder" 2>/dev/null || true
  wait "$recorder" 2>/dev/null || true
  exit $status
' run "$recorder" "$work" "$@"
