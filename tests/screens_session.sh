#!/usr/bin/env bash
# The window with a puzzle from the command line on a laptop's screen and
# on two dense ones: it lies within the screen, its title names the file,
# an edit adds the modified mark, and Ctrl+Q asks before it quits.
# Usage: screens_session.sh TARNWICK SCREENGRAB WORKDIR PUZZLE
set -u
app=$1 grab=$2 work=$3 puzzle=$4
rm -rf "$work" && mkdir -p "$work"
unset QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
n=130
for screen in "1366 768 96" "1920 1080 144" "2560 1440 192"; do
    set -- $screen
    n=$((n + 1))
    QT_FONT_DPI=$3 xvfb-run -a -n $n -s "-screen 0 ${1}x${2}x24" bash -c '
    set -u
    app=$1 grab=$2 work=$3 puzzle=$4 sw=$6 sh=$7
    source "$5"
    start_window "$puzzle"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] ||
        fail "the window ${WIDTH}x${HEIGHT} at $X,$Y leaves the ${sw}x${sh} screen"
    name=$(xdotool getwindowname "$wid")
    case "$name" in *"$(basename "$puzzle")"*) ;; *) fail "the title \"$name\" does not name the file" ;; esac
    case "$name" in *"*"*) fail "the title \"$name\" is marked before any edit" ;; esac
    # A click on the panel'"'"'s bare corner makes the window active and leaves
    # the focus on the clue entry, where a clue added is an edit.
    xdotool mousemove $((X + 6)) $((Y + 4)) click 1; sleep 0.3
    xdotool type --delay 20 "Ann = Bob"; xdotool key Return; sleep 0.5
    name=$(xdotool getwindowname "$wid")
    case "$name" in *"*"*) ;; *) fail "the title \"$name\" has no modified mark after an edit" ;; esac
    # Ctrl+Q asks about the unsaved clue; No quits.
    xdotool key ctrl+q
    box=$(timeout 10 xdotool search --sync --onlyvisible --name "^Confirm\$" | head -n1)
    [ -n "$box" ] || fail "Ctrl+Q did not ask about the unsaved edit"
    xdotool mousemove --window "$box" 5 5; xdotool key alt+n
    quits_cleanly
    echo "${sw}x${sh} at $QT_FONT_DPI dpi: ${WIDTH}x${HEIGHT} at $X,$Y, \"$name\""
    ' session "$app" "$grab" "$work" "$puzzle" "$(dirname "$0")/xwindow.sh" "$1" "$2" || exit 1
done
echo "screens session passed"
