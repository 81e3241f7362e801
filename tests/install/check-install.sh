#!/usr/bin/env bash
# Installs a build into a temporary prefix, validates the installed desktop entry, and starts the
# program it names once, offscreen: the program must keep running until it is asked to end, and
# then end as its close box ends it (exit status 0, its settings kept).
# Usage: check-install.sh <cmake> <build folder>
set -euo pipefail
cmake=$1
build=$2

command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing (scripts/deps.sh installs it)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/zq731.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/zq731.svg
[ -s "$icon" ] || { echo "no icon at $icon"; exit 1; }
# Errors fail the check, and so do warnings and hints: the entry is to be clean.
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report"; exit 1; }
[ -z "$report" ] || { echo "$report"; exit 1; }
program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[ "$program" = "$prefix/bin/zq731" ] && [ -x "$program" ] || { echo "Exec names '$program'"; exit 1; }

export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$tmp/config
installed=$(readlink -f "$program")
"$program" &
pid=$!
# Until it has become the program, $pid is the shell's own forked child, which catches SIGTERM as
# the shell does. The process runs the installed program once its memory map lists it: the kernel
# maps the executable only after it has reset the handlers the shell left (its exe link changes a
# moment before that), so from then on its SigCgt is the program's own.
runs_program() {
  grep -qF -- " $installed" "/proc/$pid/maps" 2>/dev/null
}
# The program is up once it catches SIGTERM (bit 14 of SigCgt), which it does from just before its
# window shows; a signal before that would end it on the spot.
catches_term() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) && [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}
up=false
for ((i = 0; i < 1200; i++)); do
  if runs_program && catches_term; then
    up=true
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! $up; then
  status=0
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
  wait "$pid" || status=$?
  echo "the program did not come up (exit status $status)"
  exit 1
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the program ended with exit status $status"; exit 1; }
# Only a close that ran through the window's own close handling writes the settings.
grep -rqs '^Model=' "$tmp/config" || { echo "the program ended without keeping its settings"; exit 1; }
echo "installed, validated, started and ended cleanly"
