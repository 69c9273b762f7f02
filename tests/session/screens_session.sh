#!/usr/bin/env bash
# The window with a puzzle from the command line on a laptop's screen and
# on two dense ones: it lies within the screen, whole, with nothing of the
# designed controls scrolled and the clue list beside them (smaller than
# the screen's density where that is what fits); its title names the file,
# an edit adds the modified mark; Ctrl++ twice makes the cells larger with
# the thin lines still one pixel; a mark taken away by Clear marks comes
# back with Ctrl+Z once Shift+Tab has brought the focus to Setup Grid; Ctrl+Q
# asks before it quits.
# Usage: screens_session.sh TARNWICK SCREENGRAB WORKDIR PUZZLE
set -u
app=$1 grab=$2 work=$3 puzzle=$4
rm -rf "$work" && mkdir -p "$work"
unset QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data"
n=130
for screen in "1366 768 96" "1920 1080 144" "2560 1440 192"; do
    set -- $screen
    n=$((n + 1))
    # Each screen the first run: no window place kept from the last.
    export XDG_CONFIG_HOME="$work/config-$n"
    QT_FONT_DPI=$3 xvfb-run -a -n $n -s "-screen 0 ${1}x${2}x24" bash -c '
    set -u
    app=$1 grab=$2 work=$3 puzzle=$4 sw=$6 sh=$7 dpi=$8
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
    # Design positions are at 120 dpi; the window is at the screen'"'"'s $dpi,
    # or less where the screen is too small for it. They lie under the menu
    # bar, whose height is M.
    sc() { echo $(( ($1 * dpi + 60) / 120 )); }
    # The yellow introduction, found at the screen'"'"'s scale, which is near
    # enough: from its top less its left, the window'"'"'s height leaves the
    # designed panel and footer, less the introduction'"'"'s designed top and
    # left, at the window'"'"'s density.
    "$grab" "$wid" "$work/whole.png" || fail "grab"
    left=$("$grab" --first "$work/whole.png" 0 $(sc 164) 1 0 "#ffffdd" | cut -d" " -f1)
    top=$("$grab" --first "$work/whole.png" $(sc 340) 0 0 1 "#ffffdd" | cut -d" " -f2)
    [ -n "$left" ] && [ -n "$top" ] || fail "the introduction was not found"
    rest=$((HEIGHT - top + left)) screen_dpi=$dpi found=
    for ((dpi = screen_dpi; dpi >= 48; dpi--)); do
        [ $(( $(sc 855) + $(sc 23) - $(sc 24) + $(sc 40) )) -eq "$rest" ] && { found=$dpi; break; }
    done
    [ -n "$found" ] || fail "the window ${WIDTH}x${HEIGHT} has no room for the designed controls"
    M=$(menu_height sc)
    # Nothing scrolled or cut: the introduction ends where the design puts
    # it, and the clue list stands beside the designed controls.
    bottom=$("$grab" --first "$work/whole.png" $(sc 100) $((M + $(sc 330))) 0 -1 "#ffffdd" | cut -d" " -f2)
    off=$(( ${bottom:-0} + 1 + left - $(sc 40) - M - $(sc 305) ))
    [ -n "$bottom" ] && [ "$off" -ge -1 ] && [ "$off" -le 1 ] ||
        fail "the designed controls are scrolled or cut: the introduction ends at ${bottom:-none}, not $((M + $(sc 305)))"
    [ "$WIDTH" -gt $(( $(sc 1493) + $(sc 300) )) ] ||
        fail "the window ${WIDTH}x${HEIGHT} leaves the clue panel no room beside the designed controls"
    list=$("$grab" --first "$work/whole.png" $(( $(sc 1493) + ($WIDTH - $(sc 1493)) / 2 )) $((M + $(sc 300))) 0 1 "#ffffff")
    [ -n "$list" ] || fail "no clue list beside the designed controls"
    xdotool mousemove $((X + 6)) $((Y + M + 4)) click 1; sleep 0.3
    xdotool type --delay 20 "Ann = Bob"; xdotool key Return; sleep 0.5
    name=$(xdotool getwindowname "$wid")
    case "$name" in *"*"*) ;; *) fail "the title \"$name\" has no modified mark after an edit" ;; esac
    press() { xdotool mousemove $((X + $(sc $1))) $((Y + M + $(sc $2))) click 1; sleep 0.4; }
    # The longest run of evenly spaced one-pixel lines across the grid:
    # their spacing, the first one and how many gaps.
    thin_lines() {
        "$grab" "$1" "$2" "$3" | awk -F+ '"'"'
        function flush() { if (n > best) { best = n; pitch = gap; at = first }; n = 0 }
        $2 != 1 { flush(); prev = -1; next }
        { if (prev >= 0) { d = $1 - prev; if (n > 0 && d == gap) n++; else { flush(); gap = d; first = prev; n = 1 } }
          prev = $1 }
        END { flush(); print pitch + 0, at + 0, best + 0 }'"'"'
    }
    gx=$(( $(sc 744) + 2 )) gy=$(( M + $(sc 32) + 2 )) gs=$(( $(sc 721) - 4 ))
    grid() { "$grab" "$wid" "$work/$1.png" $gx $gy $gs $gs || fail "grab"; }
    press 152 704 # Setup Grid
    sleep 1
    setupshot() { "$grab" "$wid" "$work/$1.png" $(sc 64) $((M + $(sc 688))) $(sc 177) $(sc 33) || fail "grab"; }
    xdotool mousemove $((X + $(sc 30))) $((Y + M + $(sc 300))); sleep 0.2
    setupshot setup-idle
    grid g0
    row=$((gs * 7 / 10))
    read -r p0 _ n0 < <(thin_lines --runs "$work/g0.png" $row)
    [ "$n0" -ge 3 ] || fail "no thin lines across the grid at row $row"
    xdotool key ctrl+plus; sleep 0.3; xdotool key ctrl+plus
    zoomed() { grid g1; read -r p1 x1 n1 < <(thin_lines --runs "$work/g1.png" $row); [ "$p1" -gt "$p0" ]; }
    eventually zoomed || fail "Ctrl++ twice left the cells at $p0 px (now $p1)"
    [ "$n1" -ge 3 ] || fail "the zoomed grid has no one-pixel lines at row $row"
    cx=$((x1 + p1 / 2))
    read -r q1 y1 m1 < <(thin_lines --column-runs "$work/g1.png" $cx)
    [ "$m1" -ge 3 ] && [ "$q1" = "$p1" ] || fail "no square cells down column $cx ($q1 px)"
    cy=$((y1 + q1 / 2))
    cellshot() { "$grab" "$wid" "$work/$1.png" $((gx + cx - 3)) $((gy + cy - 3)) 7 7 || fail "grab"; }
    cellshot blank
    xdotool mousemove $((X + gx + cx)) $((Y + gy + cy)) click 1; sleep 0.4
    marked() { cellshot marked; ! "$grab" --same "$work/blank.png" "$work/marked.png"; }
    eventually marked || fail "a click on the zoomed cell put no mark"
    press 1030 775 # Clear marks, which leaves the focus where it was
    cleared() { cellshot cleared; "$grab" --same "$work/blank.png" "$work/cleared.png"; }
    eventually cleared || fail "Clear marks left the mark"
    # Shift+Tab from the grid back through the tab places before it: five
    # (print marks, Print Grid, Load, Save, the layout) leave Setup Grid as
    # it was, the sixth gives it the focus frame. Pressing it again would
    # start the case afresh.
    for _ in 1 2 3 4 5; do xdotool key shift+Tab; sleep 0.1; done
    unfocused() { setupshot setup-now; "$grab" --same "$work/setup-idle.png" "$work/setup-now.png"; }
    eventually unfocused || fail "Setup Grid changed before the focus came to it"
    xdotool key shift+Tab
    focused() { ! unfocused; }
    eventually focused || fail "Shift+Tab from the grid did not bring the focus to Setup Grid"
    xdotool key ctrl+z
    back() { cellshot back; "$grab" --same "$work/marked.png" "$work/back.png"; }
    eventually back || fail "Ctrl+Z after Clear marks did not bring the mark back"
    # Ctrl+Q asks about the unsaved clue; No quits.
    xdotool key ctrl+q
    box=$(timeout 10 xdotool search --sync --onlyvisible --name "^Confirm\$" | head -n1)
    [ -n "$box" ] || fail "Ctrl+Q did not ask about the unsaved edit"
    xdotool mousemove --window "$box" 5 5; xdotool key alt+n
    quits_cleanly
    echo "${sw}x${sh} at $QT_FONT_DPI dpi, the window at $dpi: ${WIDTH}x${HEIGHT} at $X,$Y, \"$name\"; cells $p0 -> $p1 px"
    ' session "$app" "$grab" "$work" "$puzzle" "$(dirname "$0")/xwindow.sh" "$1" "$2" "$3" || exit 1
done
echo "screens session passed"
