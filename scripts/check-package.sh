#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built marvole .deb: lintian reports no error, the files follow Debian's layout, the
# AppStream metadata and the desktop entry validate without a warning, every icon has its size,
# and the installed program answers --version without a display.
# Usage: check-package.sh marvole_VERSION_ARCH.deb
set -euo pipefail
deb="$1"
fail() { echo "check-package: $*" >&2; exit 1; }

echo "--- lintian"
lintian --info --fail-on error "$deb"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
files=$(dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//; s|^\./|/|')

echo "--- layout"
if grep -q '^/usr/local' <<<"$files"; then fail "files under /usr/local"; fi
if grep -vq '^/usr/' <<<"$files"; then fail "files outside /usr: $(grep -v '^/usr/' <<<"$files" | head -3)"; fi
for path in /usr/games/marvole /usr/share/marvole/graphs/splash/splash.bmp \
            "/usr/share/marvole/Dominos/Model 03/DH.bmp" /usr/share/marvole/Sons/go.wav \
            /usr/share/marvole/Polices/GarthHand.ttf /usr/share/marvole/Polices/OFL.txt \
            /usr/share/man/man6/marvole.6.gz /usr/share/doc/marvole/copyright \
            /usr/share/doc/marvole/changelog.gz \
            /usr/share/applications/org.kova.marvole.desktop \
            /usr/share/metainfo/org.kova.marvole.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/marvole.svg; do
    [ -f "$tree$path" ] || fail "missing $path"
done
if grep -q '^/usr/lib/' <<<"$files"; then fail "architecture-independent data under /usr/lib"; fi

echo "--- metadata"
appstreamcli validate --no-net --explain "$tree/usr/share/metainfo/org.kova.marvole.metainfo.xml" \
    | tee "$tree.appstream"
if grep -Eq '^[EW]:' "$tree.appstream"; then rm -f "$tree.appstream"; fail "AppStream metadata"; fi
rm -f "$tree.appstream"
desktop-file-validate "$tree/usr/share/applications/org.kova.marvole.desktop"
python3 -c 'import sys, xml.etree.ElementTree as t
root = t.parse(sys.argv[1]).getroot()
sys.exit(root.tag != "{http://www.w3.org/2000/svg}svg")' \
    "$tree/usr/share/icons/hicolor/scalable/apps/marvole.svg" || fail "the SVG icon is no SVG"

echo "--- icons"
for size in 16 22 24 32 48 64 128 256 512; do
    icon="$tree/usr/share/icons/hicolor/${size}x${size}/apps/marvole.png"
    [ -f "$icon" ] || fail "missing the ${size} px icon"
    found=$(identify -format '%m %wx%h' "$icon")
    [ "$found" = "PNG ${size}x${size}" ] || fail "the ${size} px icon is $found"
done

echo "--- program"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$tree/usr/games/marvole" --version)
[[ "$version" =~ ^marvole\ [0-9.]+$ ]] || fail "--version printed [$version]"
echo "$version"
echo "--- $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB, $(grep -c . <<<"$files") entries"
