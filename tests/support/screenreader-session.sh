#!/bin/sh
# Runs a test program as a screen reader's user runs the application: on an X display of its own,
# in a D-Bus session of its own whose accessibility bus is up, so that Qt's bridge to the bus is
# on and Qt tells its accessibility events (on the offscreen platform, Qt tells none). The test
# itself sets QT_QPA_PLATFORM=xcb and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
#
#   tests/support/screenreader-session.sh PROGRAM [ARGUMENT ...]
set -eu

if [ -z "${ZQ_SCREEN_READER_SESSION:-}" ]; then
  ZQ_SCREEN_READER_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

# The accessibility bus, started by the session on this call and up once it returns.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

dir=$(mktemp -d)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
# Xvfb chooses a free display and writes its number once it takes connections.
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$dir/display" || { cat "$dir/xvfb.log" >&2; exit 1; }
DISPLAY=:$display "$@"
