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
# The About page names the version the installed program says it is.
said=$(ASAN_OPTIONS=detect_leaks=0 "$scratch/usr/bin/tarnwick" --version)
case "$said" in "Tarnwick "[0-9]*) ;; *) echo "--version says '$said'"; exit 1;; esac
grep -qF "<p>$said</p>" "$share/tarnwick/about.html" ||
    { echo "the installed About page does not name '$said'"; exit 1; }
! grep -q '@[A-Za-z_]*@' "$share/tarnwick/about.html" ||
    { echo "the About page keeps a placeholder"; exit 1; }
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
# The desktop entry, the AppStream data and the MIME types agree: the types
# the MIME file defines, each claimed by both, an icon and a program that
# are installed.
desktop=$share/applications/org.tarnwick.Tarnwick.desktop
metainfo=$share/metainfo/org.tarnwick.Tarnwick.metainfo.xml
entry() { sed -n "s/^$1=//p" "$desktop"; }
types=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/tarnwick.xml")
[ "$(printf '%s;' $types)" = "$(entry MimeType)" ] ||
    { echo "MimeType=$(entry MimeType), but the MIME file defines:" $types; exit 1; }
for type in $types; do
    grep -q "<mediatype>$type</mediatype>" "$metainfo" ||
        { echo "the AppStream data does not provide $type"; exit 1; }
done
grep -q '<launchable type="desktop-id">org.tarnwick.Tarnwick.desktop</launchable>' "$metainfo" ||
    { echo "no launchable entry"; exit 1; }
[ -e "$share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] ||
    { echo "Icon=$(entry Icon) is not installed"; exit 1; }
exe=$(entry Exec); exe=${exe%% *}
[ -x "$scratch/usr/bin/$exe" ] || { echo "Exec=$(entry Exec): no such program installed"; exit 1; }
# Each kind of file resolves to its own type, and Tarnwick opens it: the
# databases made as the package's triggers make them, read through
# File::MimeInfo (no desktop named) from the prefix alone, with no one's
# own choices of program in the way.
update-mime-database "$share/mime" 2>/dev/null
update-desktop-database "$share/applications"
mkdir -p "$scratch/config"
in_prefix() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share" \
        XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/config" "$@"
}
printf 'Boys: Bob; John\r\n' > "$scratch/case.tnw"
printf 'Name: Ann; Bob\nTown: Ayr; Bath\nClues:\nAnn = Ayr\n' > "$scratch/x.tnwp"
for pair in case.tnw:application/x-tarnwick-case x.tnwp:application/x-tarnwick-puzzle; do
    file=${pair%%:*} type=${pair#*:}
    got=$(in_prefix xdg-mime query filetype "$scratch/$file")
    [ "$got" = "$type" ] || { echo "xdg-mime gives '$got' for $file, not $type"; exit 1; }
    got=$(in_prefix xdg-mime query default "$type")
    [ "$got" = org.tarnwick.Tarnwick.desktop ] ||
        { echo "xdg-mime opens $type with '$got', not Tarnwick"; exit 1; }
done
# The manual page renders without a warning, is found where it was
# installed, and gives every option of the help an entry of its own.
page=$(MANPATH="$share/man" man -w tarnwick)
[ "$page" = "$share/man/man1/tarnwick.1.gz" ] || { echo "man finds '$page'"; exit 1; }
manual=$(MANWIDTH=80 MANPATH="$share/man" man --warnings tarnwick 2>"$scratch/man.err")
[ ! -s "$scratch/man.err" ] || { echo "the manual page warns:"; cat "$scratch/man.err"; exit 1; }
grep -q '^NAME' <<<"$manual" && grep -q 'EXIT STATUS' <<<"$manual" || { echo "the manual page did not render"; exit 1; }
help=$(ASAN_OPTIONS=detect_leaks=0 "$scratch/usr/bin/tarnwick" --help
       ASAN_OPTIONS=detect_leaks=0 "$scratch/usr/bin/tarnwick" --generate x --help)
for option in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
    [ "$option" = --help-all ] && continue # Qt's own options, which it documents
    grep -Eq -- "^ {7}(-[a-z], )?$option( |\$)" <<<"$manual" ||
        { echo "the manual page has no entry for $option"; exit 1; }
done
# The window's class is what the desktop entry says, so that a shell
# matches the window to its launcher.
if command -v xvfb-run xdotool xprop >/dev/null; then
    class=$(in_prefix env -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 \
        xvfb-run -a -n 70 -s "-screen 0 1280x1024x24" bash -c '
        "$1" & pid=$!
        wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Tarnwick\$" | head -n1)
        [ -n "$wid" ] && xprop -id "$wid" WM_CLASS
        kill -TERM $pid; wait $pid' class "$scratch/usr/bin/tarnwick" 2>/dev/null)
    class=$(sed -n 's/.*", "\(.*\)"$/\1/p' <<<"$class")
    [ "$class" = "$(entry StartupWMClass)" ] ||
        { echo "the window's class is '$class', StartupWMClass=$(entry StartupWMClass)"; exit 1; }
else
    echo "note: no xvfb-run, xdotool or xprop; the window's class is not checked"
fi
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
# The package's own documents, its changelog of the version it is, and
# every program and module in it without symbols (the tree installed
# above keeps them).
rm -rf "$scratch/unpacked" && dpkg-deb -x "$deb" "$scratch/unpacked"
doc=$scratch/unpacked/usr/share/doc/tarnwick
for f in "$doc/copyright" "$doc/changelog.gz" "$scratch/unpacked/usr/share/man/man1/tarnwick.1.gz"; do
    [ -f "$f" ] || { echo "the package lacks ${f#"$scratch/unpacked"}"; exit 1; }
done
head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    { echo "the copyright file is not in Debian's machine-readable format"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
logged=$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$version" ] || { echo "the changelog's last entry is $logged, the package $version"; exit 1; }
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n1)
[ "$released" = "$version" ] || { echo "the AppStream data's last release is $released, the package $version"; exit 1; }
grep -q "Tarnwick $version" <<<"$manual" || { echo "the manual page is not of Tarnwick $version"; exit 1; }
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 1 ] || { echo "no extended description"; exit 1; }
elves=0
while IFS= read -r -d '' f; do
    kind=$(file -b "$f")
    case "$kind" in ELF*) elves=$((elves + 1)) ;; *) continue ;; esac
    case "$kind" in *", stripped"*) ;; *) echo "not stripped in the package: ${f#"$scratch/unpacked"}"; exit 1;; esac
done < <(find "$scratch/unpacked" -type f -print0)
[ "$elves" -ge 3 ] || { echo "only $elves programs and modules in the package"; exit 1; }
if command -v lintian >/dev/null; then
    # Errors fail; warnings are shown. CPack's own postinst runs ldconfig for
    # the modules under /usr/lib, which lintian warns of.
    lintian --fail-on error "$deb" 2>/dev/null || { echo "lintian finds errors in $(basename "$deb")"; exit 1; }
else
    echo "note: no lintian; the package is not linted"
fi
echo "installed files valid; $(basename "$deb"): $depends"
