#!/usr/bin/env bash
# A person's session in a real window under Xvfb, driven with xdotool:
# "Setup Grid" shows what the PNG export draws, a count change with unsaved
# text asks first and Cancel keeps the text, and closing asks again.
# Usage: user_session.sh TARNWICK SCREENGRAB WORKDIR
set -u
app=$1 grab=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
unset QT_QPA_PLATFORM
exec xvfb-run -a -n 80 -s "-screen 0 1280x1024x24" bash -c '
set -u
app=$1 grab=$2 work=$3
fail() { echo "FAIL: $*"; kill -9 $pid 2>/dev/null; exit 1; }
# Design positions are at 120 dpi; the screen is at 96.
s() { echo $(( ($1 * 96 + 60) / 120 )); }
click() { xdotool mousemove $((X + $(s $1))) $((Y + $(s $2))) click 1; sleep 0.3; }
region() { "$grab" "$wid" "$1" $(s $2) $(s $3) $4 $5 || fail "no picture"; }

"$app" & pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Tarnwick\$" | head -n1)
[ -n "$wid" ] || fail "no window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"

# "Setup Grid", then the cells (inside the 2 px border) against the export
# of the same case, drawn on the same display with the same palette.
click $((64 + 88)) $((688 + 16))
printf "Boys: Bob; John\r\nGirls: Betty; Jane\r\nHair: Blonde; Brunette\r\n" > "$work/sample.tnw"
QT_QPA_PLATFORM=xcb "$app" --export "$work/export.png" "$work/sample.tnw" || fail "export"
"$grab" "$wid" "$work/window.png" $(( $(s 744) + 2 )) $(( $(s 32) + 2 )) 234 234 || fail "grab"
"$grab" --same "$work/window.png" "$work/export.png" || fail "the grid on screen differs from the export"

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
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "did not close after No"
wait $pid; rc=$?
[ $rc -eq 0 ] || fail "exit status $rc"
echo "session passed"
' session "$app" "$grab" "$work"
