#!/usr/bin/env bash
# Runs the test command, scripts/run-tests.sh, in a fresh clone of this checkout inside a chroot
# of another Debian release, so that the code is built and tested with that release's compilers,
# Qt and fonts.
#
#   scripts/test-on-debian.sh RELEASE [BUILD ...]
#
# RELEASE is a code name or a suite (bookworm, trixie, stable, testing, ...); a name this machine's
# debootstrap does not know, such as the next release's, is made from testing. The BUILDs are
# run-tests.sh's (plain, sanitize, fuzz; all three when none is named). The clone holds the
# checkout's last commit, not what is uncommitted.
#
# The chroot is made with debootstrap from the Debian archive apt uses here and kept, with what
# the tests installed into it, for the next run: ${ZQ_CHROOTS:-/var/cache/zq731-debian}/RELEASE.
# Remove that folder to start from a new one. Needs root (it calls sudo when not run as root).
set -euo pipefail

usage="usage: scripts/test-on-debian.sh RELEASE [plain|sanitize|fuzz ...]"
if (($# < 1)) || [[ ! $1 =~ ^[a-z][a-z0-9-]*$ ]]; then
  echo "$usage" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  exec sudo ZQ_CHROOTS="${ZQ_CHROOTS:-}" ZQ_DEBIAN_MIRROR="${ZQ_DEBIAN_MIRROR:-}" \
    ZQ_FUZZ_SECONDS="${ZQ_FUZZ_SECONDS:-}" "$0" "$@"
fi

release=$1; shift
repo=$(cd "$(dirname "$0")/.." && pwd)
roots=${ZQ_CHROOTS:-/var/cache/zq731-debian}
root=$roots/$release

if ! command -v debootstrap >/dev/null || ! command -v git >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap git
fi

suite=$release
[ -e "/usr/share/debootstrap/scripts/$release" ] || suite=testing

# The main Debian archive among those apt reads here (not the security archive).
mirror=${ZQ_DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
  mirror=$(apt-get indextargets --format '$(SITE) $(LABEL)' 2>/dev/null | awk '$2 == "Debian" { print $1; exit }')
fi
if [ -z "$mirror" ]; then
  echo "test-on-debian.sh: apt reads no Debian archive here; set ZQ_DEBIAN_MIRROR to one" >&2
  exit 1
fi

mkdir -p "$roots"
exec 9>"$root.lock"
if ! flock -n 9; then
  echo "test-on-debian.sh: $root is in use by another run" >&2
  exit 1
fi

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R -l "${mounted[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

# A folder is removed only when nothing is mounted in it (a bound /dev would go with it).
remove() {
  if awk -v d="$1/" 'index($2 "/", d) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    echo "test-on-debian.sh: something is still mounted in $1; unmount it first" >&2
    exit 1
  fi
  rm -rf "$1"
}

if [ ! -e "$root/etc/zq731-chroot" ]; then
  echo "== making a $release chroot ($suite from $mirror) in $root"
  remove "$root.new"
  debootstrap --variant=minbase "$suite" "$root.new" "$mirror"
  # The archive may be a fixed snapshot whose Release file is past its Valid-Until date: accepted
  # inside this chroot alone.
  echo 'Acquire::Check-Valid-Until "false";' >"$root.new/etc/apt/apt.conf.d/99zq731-snapshot"
  echo "$suite $mirror" >"$root.new/etc/zq731-chroot"
  remove "$root"
  mv "$root.new" "$root"
fi

cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
for fs in proc sys dev; do
  if [ $fs = dev ]; then
    mount --rbind /dev "$root/dev"   # the tests open pseudo-terminals
    mount --make-rslave "$root/dev"
  else
    mount -t "${fs/sys/sysfs}" "$fs" "$root/$fs"
  fi
  mounted+=("$root/$fs")
done

work=/root/zq731
remove "$root$work"
git -c safe.directory="$repo" clone --quiet --no-hardlinks "$repo" "$root$work"
echo "== testing $(git -C "$root$work" log -1 --format='%h %s') on $release ($(cut -d' ' -f1 "$root/etc/zq731-chroot"))"

chroot "$root" /usr/bin/env -i \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  TERM="${TERM:-dumb}" ${ZQ_FUZZ_SECONDS:+ZQ_FUZZ_SECONDS="$ZQ_FUZZ_SECONDS"} \
  /bin/bash -c 'cd "$1" && shift && scripts/run-tests.sh "$@"' run-tests "$work" "$@"
