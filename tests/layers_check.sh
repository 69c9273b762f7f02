#!/usr/bin/env bash
# The layers stand on their own: the model's tests link no Qt Gui or
# Widgets, the model includes neither, and the command line never includes
# the window.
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
# Every header of the window, by its bare name or its folder.
window_headers=$(cd "$src/src/window" && ls *.h | sed 's/\./\\./' | paste -sd'|')
if grep -rlE "#include \"(($window_headers)|window/)" "$src/src/cli" "$src/src/render"; then
    echo "FAIL: the command line or the painter includes the window"; fail=1
fi
[ $fail -eq 0 ] && echo "layers hold ($# model test binaries)"
exit $fail
