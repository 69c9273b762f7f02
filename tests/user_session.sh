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
source "$4"
start_window
grid_matches_export "$work"
region() { "$grab" "$wid" "$1" $(s $2) $(s $3) $4 $5 || fail "no picture"; }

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
