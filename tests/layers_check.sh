#!/usr/bin/env bash
# The layers stand on their own: the model's tests link no Qt Gui or
# Widgets, the model includes neither, its folders include only those below
# them, the commands draw nothing, and neither they, the exports nor the
# painter include the window.
# Usage: layers_check.sh SOURCE_DIR MODEL_TEST...
set -u
src=$1; shift
fail=0
for t in "$@"; do
    if ldd "$t" | grep -E "libQt6(Gui|Widgets)" >/dev/null; then
        echo "FAIL: $(basename "$t") links $(ldd "$t" | grep -oE 'libQt6(Gui|Widgets)[^ ]*' | tr '\n' ' ')"
        fail=1
    fi
done
if grep -rlE '#include <Qt(Gui|Widgets)|#include <Q(Painter|Image|Widget|Font|Color|GuiApplication|Application)>' "$src/src/model"; then
    echo "FAIL: the model includes Gui or Widgets headers"; fail=1
fi
# The model's folders, each over the ones it may include.
declare -A below=(
    [case]="case" [layout]="case layout" [grid]="case grid"
    [puzzle]="case grid puzzle" [proof]="case grid puzzle proof"
    [way]="case grid puzzle proof way" [generate]="case grid puzzle proof way generate"
    [board]="case layout grid puzzle board"
    [report]="case layout grid puzzle proof way board report")
for part in "${!below[@]}"; do
    [ -d "$src/src/model/$part" ] || { echo "FAIL: no model folder $part"; fail=1; continue; }
    for used in $(grep -rhoE '#include "model/[a-z]+/' "$src/src/model/$part" | cut -d/ -f2 | sort -u); do
        if ! [[ " ${below[$part]} " == *" $used "* ]]; then
            echo "FAIL: model/$part includes model/$used, which stands above it or beside it"
            grep -rlE "#include \"model/$used/" "$src/src/model/$part"
            fail=1
        fi
    done
done
unplaced=$(find "$src/src/model" -maxdepth 1 -name '*.h' -o -maxdepth 1 -name '*.cpp')
[ -z "$unplaced" ] || { echo "FAIL: model sources outside its folders: $unplaced"; fail=1; }
# Every header of the window, by its bare name or its folder.
window_headers=$(cd "$src/src/window" && ls *.h | sed 's/\./\\./' | paste -sd'|')
if grep -rlE "#include \"(($window_headers)|window/)" "$src/src/cli" "$src/src/export" "$src/src/render"; then
    echo "FAIL: the command line, the exports or the painter includes the window"; fail=1
fi
# The commands draw nothing: the painter and the exports stand above them.
if grep -rlE '#include "(render|export)/' "$src/src/cli"; then
    echo "FAIL: the commands include the painter or the exports"; fail=1
fi
[ $fail -eq 0 ] && echo "layers hold ($# model test binaries)"
exit $fail
