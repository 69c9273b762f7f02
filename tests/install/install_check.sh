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
# The program finds its drawing modules where they were installed: an
# export draws through one of them.
for m in tarnwick-export.so tarnwick-window.so; do
    [ -n "$(find "$scratch/usr/lib" -name $m)" ] || { echo "missing: $m under $scratch/usr/lib"; exit 1; }
done
printf 'Boys: Bob; John\nGirls: Ann; Sue\n' > "$scratch/grid.tnw"
ASAN_OPTIONS=detect_leaks=0 "$scratch/usr/bin/tarnwick" --export "$scratch/grid.png" "$scratch/grid.tnw" ||
    { echo "the installed program cannot export"; exit 1; }
[ -s "$scratch/grid.png" ] || { echo "the installed program wrote no picture"; exit 1; }
desktop-file-validate "$share/applications/org.tarnwick.Tarnwick.desktop"
appstreamcli validate --no-net --no-color "$share/metainfo/org.tarnwick.Tarnwick.metainfo.xml" >/dev/null
# The desktop entry, the AppStream data and the MIME type agree: one type,
# defined by the MIME file and claimed by both, an icon and a program that
# are installed, and *.tnw files that resolve to the type.
desktop=$share/applications/org.tarnwick.Tarnwick.desktop
entry() { sed -n "s/^$1=//p" "$desktop"; }
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/tarnwick.xml")
[ -n "$type" ] && [ "$(wc -l <<<"$type")" -eq 1 ] || { echo "the MIME file defines: '$type'"; exit 1; }
[ "$(entry MimeType)" = "$type;" ] || { echo "MimeType=$(entry MimeType), not $type"; exit 1; }
grep -q "<mediatype>$type</mediatype>" "$share/metainfo/org.tarnwick.Tarnwick.metainfo.xml" ||
    { echo "the AppStream data does not provide $type"; exit 1; }
grep -q '<launchable type="desktop-id">org.tarnwick.Tarnwick.desktop</launchable>' \
    "$share/metainfo/org.tarnwick.Tarnwick.metainfo.xml" || { echo "no launchable entry"; exit 1; }
[ -e "$share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] ||
    { echo "Icon=$(entry Icon) is not installed"; exit 1; }
exe=$(entry Exec); exe=${exe%% *}
[ -x "$scratch/usr/bin/$exe" ] || { echo "Exec=$(entry Exec): no such program installed"; exit 1; }
update-mime-database "$share/mime" 2>/dev/null
grep -q "^$type:\*\.tnw\$" "$share/mime/globs" || { echo "no *.tnw glob for $type"; exit 1; }
printf 'Boys: Bob; John\r\n' > "$scratch/case.tnw"
# Without a desktop named, xdg-mime asks File::MimeInfo, which reads the
# prefix's database.
got=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share" \
      xdg-mime query filetype "$scratch/case.tnw")
[ "$got" = "$type" ] || { echo "xdg-mime gives '$got' for a .tnw file, not $type"; exit 1; }
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6svg6 fonts-liberation2; do
    case "$depends" in *"$d"*) ;; *) echo "package does not depend on $d: $depends"; exit 1;; esac
done
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/tarnwick$' <<<"$contents"
for m in tarnwick-export.so tarnwick-window.so; do
    grep -q "/tarnwick/$m\$" <<<"$contents" || { echo "the package lacks $m"; exit 1; }
done
echo "installed files valid; $(basename "$deb"): $depends"
