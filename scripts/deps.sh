#!/usr/bin/env bash
# Installs what the application needs to build, run and test on Debian (bookworm or later).
# Every other script calls this one, so the package list lives in one place. Packages named as
# arguments are installed too, where missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-qpa-plugins libgl-dev
  # not qt6-wayland: on a Wayland desktop without it, Qt uses X11 through XWayland
  clang libclang-rt-dev      # fuzzing and the sanitizer runtime, of the release's default clang
  fonts-wqy-microhei         # a CJK font, so that the Chinese texts render
  fonts-dejavu-core fonts-liberation2   # the desktop fonts the forms are measured with in the tests
  qt6-translations-l10n      # Qt's own Chinese texts: standard buttons, file dialogs
  xauth xvfb                 # lets the application start on a machine without a display
  dbus-daemon dbus-bin at-spi2-core   # the D-Bus session and accessibility bus of the screen-reader tests
  desktop-file-utils         # checks the installed desktop entry (the test "install")
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
