#!/usr/bin/env bash
# A puzzle in a real window: opened from the command line with its grid
# set up, Ctrl+H three times puts marks and says why, Ctrl+Z three times
# gives the blank grid back, pixel for pixel; a real double-click on a cell
# marks as two clicks do.
# Usage: puzzle_session.sh TARNWICK SCREENGRAB WORKDIR PUZZLE
set -u
app=$1 grab=$2 work=$3 puzzle=$4
rm -rf "$work" && mkdir -p "$work"
unset QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data"
exec xvfb-run -a -n 120 -s "-screen 0 1800x1024x24" bash -c '
set -u
app=$1 grab=$2 work=$3 puzzle=$4
source "$5"
start_window "$puzzle"
# The grid and the room around it; the clue panel right of the design.
gx=$(( $(s 744) + 2 )) gy=$(( $(s 32) + 2 ))
grid() { "$grab" "$wid" "$1" $gx $((M + gy)) 300 300 || fail "grab"; }
# A click on the clue entry, where the focus is already, gives the window
# the keys.
xdotool mousemove $((X + 1370)) $((Y + 602)) click 1
sleep 1 # the check runs beside the window
grid "$work/blank.png"
"$grab" "$wid" "$work/hint-before.png" 1194 $M 352 684 || fail "grab"
for _ in 1 2 3; do xdotool key ctrl+h; sleep 0.4; done
shows() { grid "$work/$2.png"; "$grab" --same "$work/$1.png" "$work/$2.png"; }
eventually eval "! shows blank hinted"
grid "$work/hinted.png"
"$grab" --same "$work/blank.png" "$work/hinted.png" && fail "three hints put no mark"
"$grab" "$wid" "$work/hint-after.png" 1194 $M 352 684 || fail "grab"
"$grab" --same "$work/hint-before.png" "$work/hint-after.png" && fail "no reason was shown"
# A click on the headings gives the grid the keys without marking.
xdotool mousemove $((X + gx + 10)) $((Y + gy + 10)) click 1; sleep 0.3
for _ in 1 2 3; do xdotool key ctrl+z; sleep 0.3; done
eventually shows blank undone
grid "$work/undone.png"
"$grab" --same "$work/blank.png" "$work/undone.png" || fail "three undos did not give the blank grid"
# Ann and Ayr, the first cell: at 96 dpi the headings are 51 px and the
# cells 36 px. A double-click is two clicks: the
# O that two slow clicks give, not the X of one.
cell() { xdotool mousemove $((X + gx + 69)) $((Y + gy + 69)) click "$@" 1; sleep 0.5; }
cell --repeat 2 --delay 60
grid "$work/double.png"
for _ in 1 2; do xdotool key ctrl+z; sleep 0.3; done
eventually shows blank double-undone
cell
grid "$work/single.png"
sleep 0.5 # longer than a double-click
cell
grid "$work/twice.png"
"$grab" --same "$work/blank.png" "$work/single.png" && fail "a click left no mark"
"$grab" --same "$work/single.png" "$work/twice.png" && fail "a second slow click changed nothing"
"$grab" --same "$work/twice.png" "$work/double.png" || fail "a double-click is not two clicks"
kill -TERM $pid
quits_cleanly
echo "puzzle session passed"
' session "$app" "$grab" "$work" "$puzzle" "$(dirname "$0")/xwindow.sh"
