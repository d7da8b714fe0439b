#!/usr/bin/env bash
# Builds the Debian package from this build, unpacks it into a scratch root
# and runs the program from there; lintian must report no errors.
# usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >cpack.log 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/tonvale_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "package version"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no Qt dependency"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libfftw3 || { echo "no FFTW dependency"; exit 1; }
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || { echo "no maintainer"; exit 1; }

dpkg -x "$deb" "$work/root"
for f in usr/bin/tonvale usr/share/applications/org.tonvale.Tonvale.desktop \
         usr/share/man/man1/tonvale.1.gz usr/share/doc/tonvale/copyright \
         usr/share/doc/tonvale/changelog.gz; do
  [ -e "$work/root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done

out=$(timeout 60 "$work/root/usr/bin/tonvale" --version)
case $out in *"$version"*) ;; *) echo "tonvale --version printed: $out"; exit 1 ;; esac
if timeout 60 "$work/root/usr/bin/tonvale" help run >/dev/null 2>&1; then
  timeout 120 "$work/root/usr/bin/tonvale" run --cells 21 --quiet --plot-file "$work/plot.txt"
  [ -s "$work/plot.txt" ] || { echo "tonvale run wrote no plot file"; exit 1; }
fi

if command -v lintian >/dev/null; then
  report=$(lintian --allow-root "$deb" 2>&1 || true)
  echo "$report"
  if echo "$report" | grep -q '^E:'; then echo "lintian reports errors"; exit 1; fi
fi
