#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the Debian package into a scratch folder (nothing is installed on the machine) and
# starts the unpacked program offscreen: it must come up, stay up, and end cleanly when asked to
# stop.
set -euo pipefail
package=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
case "$depends" in
*libqt6widgets6*) ;;
*) echo "the package does not depend on Qt Widgets"; exit 1 ;;
esac

dpkg-deb -x "$package" "$scratch/root"
program="$scratch/root/usr/bin/verjaardagsprobleem"
for file in usr/share/applications/nl.verjaardagsprobleem.Verjaardagsprobleem.desktop \
            usr/share/metainfo/nl.verjaardagsprobleem.Verjaardagsprobleem.metainfo.xml \
            usr/share/doc/verjaardagsprobleem/copyright \
            usr/share/doc/verjaardagsprobleem/changelog.gz \
            usr/share/man/man1/verjaardagsprobleem.1.gz \
            usr/share/icons/hicolor/scalable/apps/nl.verjaardagsprobleem.Verjaardagsprobleem.svg \
            usr/share/icons/hicolor/48x48/apps/nl.verjaardagsprobleem.Verjaardagsprobleem.png; do
    [ -f "$scratch/root/$file" ] || { echo "missing from the package: $file"; exit 1; }
done

mkdir -p "$scratch/home"
status=0
HOME="$scratch/home" QT_QPA_PLATFORM=offscreen "$(dirname "$0")/start_and_stop.sh" "$program" || status=$?
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
# It writes nothing: no settings or other files appear in its home folder.
[ -z "$(find "$scratch/home" -type f 2>/dev/null)" ] || { echo "files written:"; find "$scratch/home" -type f; exit 1; }
