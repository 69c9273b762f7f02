# Sourced by the real-window tests inside their Xvfb session, with $app and
# $grab set: the program's window started and clicked at its design
# positions, and the grid on screen held against the program's own export.

fail() { echo "FAIL: $*"; kill -9 $pid 2>/dev/null; exit 1; }
# Design positions are at 120 dpi; the screen is at 96.
s() { echo $(( ($1 * 96 + 60) / 120 )); }
click() { xdotool mousemove $((X + $(s $1))) $((Y + $(s $2))) click 1; sleep 0.3; }
# Runs a check that grabs the window until it holds, for up to ten seconds:
# on a busy machine the window may still be drawing what the last keys or
# clicks asked for. The check's own failure then follows as before.
eventually() { for _ in $(seq 50); do "$@" && return 0; sleep 0.2; done; return 1; }

# The menu bar's height above the designed panel, for the design scale $1
# (s, or a script's own): where the yellow introduction starts down the
# window, less its designed top and its frame, which is as wide as where it
# starts across.
menu_height() {
    "$grab" "$wid" "$work/menu.png" || fail "grab"
    local left top
    left=$("$grab" --first "$work/menu.png" 0 $(( $($1 24) + $($1 140) )) 1 0 '#ffffdd' | cut -d' ' -f1)
    top=$("$grab" --first "$work/menu.png" $(( $($1 40) + $($1 300) )) 0 0 1 '#ffffdd' | cut -d' ' -f2)
    [ -n "$left" ] && [ -n "$top" ] || fail "the introduction was not found"
    echo $(( top - $($1 24) - (left - $($1 40)) ))
}

# Starts the program with the given arguments, its settings in the work
# folder; sets pid, wid, the window's X, the designed panel's top Y on the
# screen, and M, the menu bar's height above it. The title ends in the
# program's name, after the file's.
start_window() {
    XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$work/config} "$app" "$@" & pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Tarnwick\$" | head -n1)
    [ -n "$wid" ] || fail "no Tarnwick window appeared"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    M=$(menu_height s)
    Y=$((Y + M))
}

# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }'; }

# Presses "Setup Grid" on the case the window opens with, and compares the
# cells (inside the grid's 2 px border) with the PNG export of that case,
# drawn on the same display with the same palette. Pictures go to $1.
grid_matches_export() {
    local work=$1
    click $((64 + 88)) $((688 + 16))
    printf "Boys: Bob; John\r\nGirls: Betty; Jane\r\nHair: Blonde; Brunette\r\n" > "$work/sample.tnw"
    QT_QPA_PLATFORM=xcb "$app" --export "$work/export.png" "$work/sample.tnw" || fail "export"
    local size
    size=$(png_size "$work/export.png")
    [ "$size" = "234 234" ] || fail "the export is $size, not 234 x 234"
    "$grab" "$wid" "$work/grid.png" $(( $(s 744) + 2 )) $(( M + $(s 32) + 2 )) $size || fail "grab"
    "$grab" --same "$work/grid.png" "$work/export.png" ||
        fail "the grid on screen differs from the export"
}

# Asks the program to quit and expects it gone with status 0.
quits_cleanly() {
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && fail "did not quit"
    wait $pid; local rc=$?
    [ $rc -eq 0 ] || fail "exit status $rc"
}
