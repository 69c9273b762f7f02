#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates what lands there,
# then builds the Debian package and checks its dependencies.
# Usage: install_check.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1 scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
share=$scratch/usr/share
for f in "$scratch/usr/bin/tarnwick" "$share/tarnwick/about.html" \
         "$share/applications/org.tarnwick.Tarnwick.desktop" \
         "$share/metainfo/org.tarnwick.Tarnwick.metainfo.xml" \
         "$share/icons/hicolor/scalable/apps/org.tarnwick.Tarnwick.svg" \
         "$share/mime/packages/tarnwick.xml"; do
    [ -e "$f" ] || { echo "missing: $f"; exit 1; }
done
desktop-file-validate "$share/applications/org.tarnwick.Tarnwick.desktop"
appstreamcli validate --no-net --no-color "$share/metainfo/org.tarnwick.Tarnwick.metainfo.xml" >/dev/null
# The mime type resolves *.tnw once its database is built.
if command -v update-mime-database >/dev/null; then
    update-mime-database "$share/mime" 2>/dev/null
    grep -q '^application/x-tarnwick-case:\*\.tnw$' "$share/mime/globs"
fi
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6svg6 fonts-liberation2; do
    case "$depends" in *"$d"*) ;; *) echo "package does not depend on $d: $depends"; exit 1;; esac
done
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/tarnwick$' <<<"$contents"
echo "installed files valid; $(basename "$deb"): $depends"
