#!/usr/bin/env bash
# A person's session in a real window under Xvfb, driven with xdotool:
# "Setup Grid" shows what the PNG export draws; two clicks make an O with
# grey X along its lines, Ctrl+Z takes it back to the blank grid's pixels,
# redo returns it, and the marks are back after a restart; a count change
# with unsaved text asks first and Cancel keeps the text, and closing asks
# again.
# Usage: user_session.sh TARNWICK SCREENGRAB WORKDIR
set -u
app=$1 grab=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
unset QT_QPA_PLATFORM
# The marks are kept here, not in the user's own folder.
export XDG_DATA_HOME="$work/data"
exec xvfb-run -a -n 80 -s "-screen 0 1280x1024x24" bash -c '
set -u
app=$1 grab=$2 work=$3
source "$4"
start_window
grid_matches_export "$work"
region() { "$grab" "$wid" "$1" $(s $2) $(( M + $(s $3) )) $4 $5 || fail "no picture"; }

# The grid on screen, inside its border; cells at 96 dpi: headings 90 px,
# cells 36 px.
grid() { "$grab" "$wid" "$1" $(( $(s 744) + 2 )) $(( M + $(s 32) + 2 )) 234 234 || fail "grab"; }
cell() { xdotool mousemove $((X + $(s 744) + 2 + 90 + 36 * $1 - 18)) $((Y + $(s 32) + 2 + 90 + 36 * $2 - 18)) click 1; sleep 0.3; }
pixel() { "$grab" --pixel "$1" $((90 + 36 * $2 - 18)) $((90 + 36 * $3 - 18)); }
cp "$work/grid.png" "$work/window.png"

# Marks: two clicks on Bob and Betty make an O, and John and Betty gets a
# grey X; Ctrl+Z twice is the blank grid again, pixel for pixel; redo.
cell 1 1; cell 1 1
grey_x() { grid "$work/marked.png"; [ "$(pixel "$work/marked.png" 2 1)" = "#808080" ]; }
eventually grey_x
grid "$work/marked.png"
"$grab" --same "$work/window.png" "$work/marked.png" && fail "the clicks left no mark"
[ "$(pixel "$work/marked.png" 2 1)" = "#808080" ] || fail "no grey X beside the O"
[ "$(pixel "$work/marked.png" 1 1)" = "$(pixel "$work/window.png" 1 1)" ] || fail "the O has no clear centre"
xdotool key ctrl+z ctrl+z; sleep 0.3
shows() { grid "$work/$2.png"; "$grab" --same "$work/$1.png" "$work/$2.png"; }
eventually shows window undone
grid "$work/undone.png"
"$grab" --same "$work/window.png" "$work/undone.png" || fail "undo did not give the blank grid"
xdotool key ctrl+shift+z ctrl+shift+z; sleep 0.3
eventually shows marked redone
grid "$work/redone.png"
"$grab" --same "$work/marked.png" "$work/redone.png" || fail "redo did not bring the marks back"
# Marks are kept: after a restart and Setup Grid they are back.
kill -TERM $pid; wait $pid
start_window
click $((64 + 88)) $((688 + 16))
grid "$work/restarted.png"
"$grab" --same "$work/marked.png" "$work/restarted.png" || fail "the marks did not come back"

# Tab only moves on: the up arrow of the count then clears the text without a
# question, and Ctrl+Z in the text brings it back. Back to 3 categories
# asks, as the text is now an edit of the user; No clears it again.
region "$work/text-sample.png" 44 460 300 54
click $((40 + 300)) $((456 + 100))
xdotool key Tab; sleep 0.3
click $((248 + 50)) $((312 + 8))
xdotool search --onlyvisible --name "^Confirm\$" >/dev/null && fail "Tab counted as an edit"
region "$work/text-cleared.png" 44 460 300 54
"$grab" --same "$work/text-sample.png" "$work/text-cleared.png" && fail "the count change did not clear the text"
click $((40 + 300)) $((456 + 100))
xdotool key ctrl+z; sleep 0.3
region "$work/text-undone.png" 44 460 300 54
"$grab" --same "$work/text-sample.png" "$work/text-undone.png" || fail "Ctrl+Z did not bring the text back"
click $((248 + 50)) $((312 + 26))
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^Confirm\$" | head -n1)
[ -n "$box" ] || fail "the undone text was not counted as an edit"
xdotool mousemove --window "$box" 5 5; xdotool key alt+n; sleep 0.5

# Type a first line into the case text.
region "$work/line-before.png" 44 460 300 18
click $((40 + 300)) $((456 + 100))
xdotool key ctrl+Home; xdotool type --delay 20 "Pets: Cat; Dog"; xdotool key Return
sleep 0.3
# A count change asks about the unsaved text; Cancel keeps it.
click $((248 + 20)) $((312 + 17))
region "$work/line-typed.png" 44 460 300 18
"$grab" --same "$work/line-before.png" "$work/line-typed.png" && fail "typing did not show"
xdotool key ctrl+a; xdotool type "4"
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^Confirm\$" | head -n1)
[ -n "$box" ] || fail "no Confirm question after the count change"
xdotool mousemove --window "$box" 5 5; xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name "^Confirm\$" >/dev/null && fail "Confirm still open"
region "$work/line-after.png" 44 460 300 18
"$grab" --same "$work/line-typed.png" "$work/line-after.png" || fail "the typed text is gone"

# Closing with unsaved text asks; No closes without saving.
kill -TERM $pid
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^Confirm\$" | head -n1)
[ -n "$box" ] || fail "no Confirm question on close"
xdotool mousemove --window "$box" 5 5; xdotool key alt+n
quits_cleanly
echo "session passed"
' session "$app" "$grab" "$work" "$(dirname "$0")/xwindow.sh"
