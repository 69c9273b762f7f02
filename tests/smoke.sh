#!/usr/bin/env bash
# Starts the real program in a real X window under Xvfb (its own range of
# display numbers, so it can run beside the session test), checks that the
# "Tarnwick" window shows, presses "Setup Grid", saves a picture of the
# window, and asks the program to quit.
# Usage: smoke.sh TARNWICK SCREENGRAB OUT.png
set -u
app=$1 grab=$2 out=$3
unset QT_QPA_PLATFORM
exec xvfb-run -a -n 60 -s "-screen 0 1280x1024x24" bash -c '
    app=$1 grab=$2 out=$3
    "$app" & pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Tarnwick$" | head -n1)
    if [ -z "$wid" ]; then echo "no Tarnwick window appeared"; kill -9 $pid; exit 1; fi
    sleep 0.5
    # "Setup Grid" stands at (64, 688) in a 177 x 33 box at 120 dpi; the
    # screen is at 96 dpi.
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove $((X + (64 + 88) * 4 / 5)) $((Y + (688 + 16) * 4 / 5)) click 1
    sleep 0.5
    "$grab" "$wid" "$out" || { echo "could not take the picture"; kill -9 $pid; exit 1; }
    kill -TERM $pid
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then echo "did not quit"; kill -9 $pid; exit 1; fi
    wait $pid; rc=$?
    [ $rc -eq 0 ] || { echo "exit status $rc"; exit 1; }
    echo "window $wid shown, picture in $out, quit cleanly"
' smoke "$app" "$grab" "$out"
