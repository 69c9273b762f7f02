#!/usr/bin/env bash
# Starts the real program in a real X window under Xvfb (its own range of
# display numbers, so it can run beside the session test), checks that the
# "Tarnwick" window shows, with its icon and without the printers, presses
# "Setup Grid" and checks the grid's pixels against the export, saves
# a picture of the window, and asks the program to quit.
# Usage: smoke.sh TARNWICK SCREENGRAB WORKDIR
set -u
app=$1 grab=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
unset QT_QPA_PLATFORM
exec xvfb-run -a -n 60 -s "-screen 0 1280x1024x24" bash -c '
    set -u
    app=$1 grab=$2 work=$3
    source "$4"
    start_window
    # The printers load with the first print, not with the window; the icon
    # comes once it shows.
    grep -q cupsprintersupport /proc/$pid/maps && fail "the window loaded the printers on start"
    has_icon() { xprop -id "$wid" _NET_WM_ICON | grep -q "Icon ("; }
    eventually has_icon || fail "the window has no icon"
    grid_matches_export "$work"
    "$grab" "$wid" "$work/window.png" || fail "could not take the picture"
    kill -TERM $pid
    quits_cleanly
    echo "window $wid shown, grid as exported, picture in $work/window.png, quit cleanly"
' smoke "$app" "$grab" "$work" "$(dirname "$0")/xwindow.sh"
