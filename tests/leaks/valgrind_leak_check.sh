#!/bin/sh
# Runs a viewer under valgrind memcheck on Mesa's softpipe driver and drives it with real key
# presses on the current X server: lines on (faces are on from the start), `c` through the whole
# catalogue until the first object is back, its picture saved with Ctrl+S, then Escape. Fails on any invalid access and on any
# definite leak that the suppressions (library-internal reports only) do not cover.
# Usage: valgrind_leak_check.sh PROGRAM SUPPRESSIONS   (run it under tests/support/with_x_server.sh)
set -u
source_top=$(cd "$(dirname "$0")/../.." && pwd)
. "$source_top/scripts/common.sh"
program=$1
suppressions=$2
title=$(window_title)
first_object="Teapot"
max_objects=20

work=$(mktemp -d)
console=$work/console.txt
report=$work/memcheck.txt
trap 'rm -rf "$work"' EXIT

# The saved picture goes to the scratch directory.
program=$(realpath "$program")
suppressions=$(realpath "$suppressions")
cd "$work" || exit 1

# softpipe with vertex processing compiled by nothing: no JIT code for valgrind to translate.
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=softpipe DRAW_USE_LLVM=0 \
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=40 --keep-debuginfo=yes \
    --suppressions="$suppressions" --log-file="$report" "$program" >"$console" 2>&1 &
viewer=$!

fail() {
    echo "leak check of $program: $1" >&2
    echo "--- console" >&2
    cat "$console" >&2
    echo "--- memcheck" >&2
    cat "$report" >&2
    kill "$viewer" 2>/dev/null
    exit 1
}

# Console lines other than the frame-time average, which the animated finger prints by itself.
report_lines() { grep -v '^<ms/frame>= ' "$console"; }
report_line_count() { report_lines | wc -l; }

# Waits until the console holds more than $1 report lines; valgrind makes everything slow.
await_lines_beyond() {
    lines_before=$1
    wait_until 1200 0.1 answered_or_ended && [ "$(report_line_count)" -gt "$1" ]
}
answered_or_ended() {
    [ "$(report_line_count)" -gt "$lines_before" ] || ! kill -0 "$viewer" 2>/dev/null
}

press() {
    lines=$(report_line_count)
    xdotool key "$1"
    await_lines_beyond "$lines" || fail "no answer to the key $1"
    last_line=$(report_lines | tail -n 1)
}

await_lines_beyond 19 || fail "no reshape line"
report_lines | grep -qx "reshape: 480x360" || fail "no reshape line"
window=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
[ -n "$window" ] || fail "no window named $title"
# The keyboard focus follows the pointer.
xdotool mousemove --window "$window" 240 180

press l
[ "$last_line" = "Lineas" ] || fail "l answered '$last_line'"
objects=1
while :; do
    press c
    echo "shown: $last_line"
    [ "$last_line" = "$first_object" ] && break
    objects=$((objects + 1))
    [ "$objects" -le "$max_objects" ] || fail "the catalogue never came back to $first_object"
done
echo "stepped through $objects objects with faces and lines on"
press ctrl+s
case $last_line in "Imagen: "*) ;; *) fail "Ctrl+S answered '$last_line'" ;; esac

xdotool key Escape
wait "$viewer"
status=$?
grep -E "ERROR SUMMARY|definitely lost" "$report"
[ "$status" -eq 0 ] || fail "exit status $status (99: memcheck found errors or definite leaks)"
