#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a desktop needs:
# the program, desktop entry, icons, AppStream metadata and manual page, and
# that the desktop entry and metadata pass their validators.
# usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share
expected=(
  usr/bin/tonvale
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/tonvale.1.gz
  usr/share/doc/tonvale/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
status=0
for f in "${expected[@]}"; do
  if [ ! -s "$root/$f" ]; then echo "missing from the install tree: $f"; status=1; fi
done
[ -x "$root/usr/bin/tonvale" ] || { echo "tonvale is not executable"; status=1; }

desktop-file-validate "$share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" || status=1
# The desktop entry names the installed program and icon.
grep -qx 'Exec=tonvale %f' "$share/applications/$id.desktop" || { echo "Exec line"; status=1; }
grep -qx "Icon=$id" "$share/applications/$id.desktop" || { echo "Icon line"; status=1; }
# The manual page reads without warnings.
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$share/man/man1/tonvale.1.gz" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || { echo "manual page: $warnings"; status=1; }
fi
exit $status
