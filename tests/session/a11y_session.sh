#!/usr/bin/env bash
# The window through a screen reader's ears: the real program under Xvfb on
# a private session bus with its own accessibility bus, walked and listened
# to by a11y_walker.py. Skipped (77) where the buses or pyatspi are missing
# or cannot start.
# Usage: a11y_session.sh TARNWICK SCREENGRAB WORKDIR PUZZLE
set -u
app=$1 work=$3 puzzle=$4
rm -rf "$work" && mkdir -p "$work"
# Debian's Python, which has pyatspi, whatever python3 comes first on PATH.
py=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session xvfb-run xdotool "$launcher" "$py"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is missing"; exit 77; }
done
"$py" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is missing"; exit 77; }
unset QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
exec xvfb-run -a -n 140 -s "-screen 0 1800x1024x24" dbus-run-session -- bash -c '
    "$1" --launch-immediately >"$5/bus.log" 2>&1 & bus=$!
    trap "kill $bus 2>/dev/null" EXIT
    # The accessibility bus answers once the launcher has started it.
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.2
    done
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 || { echo "SKIP: the accessibility bus did not start"; exit 77; }
    "$2" "$3" "$4" "$5" "$6"
' a11y "$launcher" "$py" "$(dirname "$0")/a11y_walker.py" "$app" "$work" "$puzzle"
