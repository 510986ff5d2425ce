#!/usr/bin/env bash
# Installs the package into a brand-new Debian 12 (minbase) root, starts the
# tool and the program (on a virtual screen) there, and removes the package
# again: what a user's machine sees. Run as root:
#   scripts/check-deb.sh build-deb/brasswick_VERSION_amd64.deb
# The root image is kept in /var/tmp/brasswick-fresh between runs.
set -euo pipefail
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb=$(readlink -f "$1")
cache=/var/tmp/brasswick-fresh
tar=$cache/bookworm-minbase.tar
mkdir -p $cache
mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
if [ ! -f $tar ]; then
  command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
  rm -rf $cache/root && mkdir -p $cache/root
  debootstrap --variant=minbase bookworm $cache/root "$mirror" >$cache/debootstrap.log 2>&1
  tar -C $cache/root -cf $tar . && rm -rf $cache/root
fi
root=$(mktemp -d $cache/deb.XXXX)
cleanup() {
  umount -R $root/dev 2>/dev/null || true
  umount $root/proc $root/sys 2>/dev/null || true
  mountpoint -q $root/proc || mountpoint -q $root/dev || rm -rf --one-file-system $root
}
trap cleanup EXIT
tar -C $root -xf $tar
cp "$deb" $root/tmp/
cp /etc/resolv.conf $root/etc/resolv.conf 2>/dev/null || true
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources $root/etc/apt/sources.list.d/
  rm -f $root/etc/apt/sources.list
fi
mount -t proc proc $root/proc
mount --rbind /dev $root/dev
mount --make-rslave $root/dev
mount -t sysfs sys $root/sys
chroot $root /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  bash -euo pipefail -c '
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends /tmp/'"$(basename "$deb")"' >/tmp/install.log
    echo "installed: $(dpkg-query -W -f="\${Package} \${Version}" brasswick)"
    # Whole outputs, then their first lines: a reader that stops early would
    # end the writer with SIGPIPE.
    brasswick-admin --help >/tmp/help.txt && head -2 /tmp/help.txt
    LANG=de_DE.UTF-8 brasswick-admin --help >/tmp/hilfe.txt && head -2 /tmp/hilfe.txt
    brasswick-admin demo /tmp/demo --people 50 --keys 20
    brasswick-admin check /tmp/demo
    brasswick-admin report /tmp/demo --report 3 >/tmp/report.txt && head -3 /tmp/report.txt
    for page in brasswick brasswick-admin; do
      test -s /usr/share/man/man1/$page.1.gz
    done
    ls /usr/share/brasswick/translations
    # The program on a virtual screen: still running after 15 seconds.
    apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null
    status=0
    xvfb-run -a timeout 15 brasswick -d /tmp/demo || status=$?
    [ $status -eq 124 ] || { echo "the program ended with $status"; exit 1; }
    echo "the program ran on a virtual screen"
    apt-get remove --purge -y -qq brasswick >/dev/null
    left=$(ls -d /usr/bin/brasswick* /usr/share/brasswick /usr/share/doc/brasswick \
      /usr/share/man/man1/brasswick* 2>/dev/null || true)
    [ -z "$left" ] || { echo "left behind: $left"; exit 1; }
    echo "removed cleanly"
  '
