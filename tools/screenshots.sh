#!/usr/bin/env bash
# Makes the README's pictures in docs/ anew from the optimised build, in a
# virtual screen at 96 dpi: the window with the sample, a half-solved
# sample, the five houses with two hints, and the sample's page at 300 dpi.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
need_packages "${TEST_PACKAGES[@]}"
# The sessions' screen grabber is one of the tests' tools.
cmake --preset release -DBUILD_TESTING=ON >/dev/null
cmake --build build --target tarnwick screengrab >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Boys: Bob; John\r\nGirls: Betty; Jane\r\nHair: Blonde; Brunette\r\n' >"$work/Sample case.tnw"
unset QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" QT_FONT_DPI=96
xvfb-run -a -s "-screen 0 1800x1000x24" bash -c '
set -eu
app=$1 grab=$2 work=$3 docs=$4
source "$5"
shot() { sleep 1; "$grab" "$wid" "$docs/$1" || fail "grab $1"; }
start_window "$work/Sample case.tnw"
click $((64 + 88)) $((688 + 16))
shot window.png
# Bob with Betty (two clicks: X, then O), Jane without Blonde.
cell() { xdotool mousemove $((X + $(s $1))) $((Y + $(s $2))); }
cell 881 169; xdotool click 1; sleep 0.7; xdotool click 1; sleep 0.3
cell 971 214; xdotool click 1; sleep 0.3
xdotool mousemove $((X + 2)) $((Y + 2))
shot solving.png
kill -TERM $pid; quits_cleanly
start_window tests/data/puzzles/zebra.tnwp
click $((64 + 88)) $((688 + 16))
sleep 2 # the check runs beside the window
xdotool key ctrl+h; sleep 0.5; xdotool key ctrl+h
shot puzzle.png
kill -TERM $pid; quits_cleanly
' session build/tarnwick build/tests/session/screengrab "$work" "$PWD/docs" tests/session/xwindow.sh
QT_QPA_PLATFORM=offscreen build/tarnwick --export "$work/print.pdf" "$work/Sample case.tnw"
pdftoppm -r 300 -png -singlefile "$work/print.pdf" docs/print
echo "docs/window.png docs/solving.png docs/puzzle.png docs/print.png"
