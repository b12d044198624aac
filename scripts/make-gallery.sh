#!/bin/sh
# Makes the pictures of docs/gallery/: every catalogue entry of both programs as the program draws
# it, once with its faces and once with faces and lines, and one contact sheet per program.
# Each program runs on an Xvfb server of its own and is driven by real key presses (c for the next
# entry, l for the lines); the console names each entry, which gives the pictures their names.
# Usage: scripts/make-gallery.sh [BUILD_DIR]   (build/ by default, as scripts/run-viewer.sh)
set -eu
cd "$(dirname "$0")/.."
gallery=docs/gallery

# Pictures are kept small: half size, a palette of 128 colours, no metadata.
shrink() {
    convert "$1" -resize 50% -dither None -colors 128 -strip "PNG8:$2"
}

# Runs under the X server: $1 the program, $2 a scratch directory. Leaves one line per entry,
# "<index> <name>", in $2/entries and the full-size pictures in $2.
shoot() {
    program=$1 scratch=$2
    console="$scratch/console"
    "$program" >"$console" 2>&1 &
    viewer=$!
    trap 'kill "$viewer" 2>/dev/null' EXIT

    window=""
    for _ in $(seq 1 100); do
        if grep -qx "reshape: 480x360" "$console"; then
            window=$(xdotool search --name "^Objetos en Glut$" 2>/dev/null | head -n 1) || true
            [ -n "$window" ] && break
        fi
        sleep 0.1
    done
    [ -n "$window" ] || { echo "$program: no window" >&2; cat "$console" >&2; exit 1; }
    # No window manager runs: the keyboard focus follows the pointer.
    xdotool mousemove --window "$window" 5 5
    sleep 0.3
    # A view from a little above and to one side shows the solids as solids: the camera raised
    # by 16 degrees (8 x Up), the object turned by 24 degrees (24 x Right).
    xdotool key --repeat 8 --delay 30 Up
    xdotool key --repeat 24 --delay 30 Right
    sleep 0.5

    # Presses a key and waits for the one console line it prints; echoes that line.
    press() {
        before=$(wc -l <"$console")
        xdotool key "$1"
        for _ in $(seq 1 100); do
            [ "$(wc -l <"$console")" -gt "$before" ] && break
            sleep 0.05
        done
        [ "$(wc -l <"$console")" -gt "$before" ] || { echo "$program: no report for $1" >&2; exit 1; }
        sleep 0.4 # the frame after the report
        tail -n 1 "$console"
    }
    capture() {
        import -window "$window" "$1"
    }

    # C then c comes back to the first entry and names it; stepping on with c until that name
    # comes round again visits every entry once.
    press C >/dev/null
    first=$(press c)
    name=$first index=0
    : >"$scratch/entries"
    while :; do
        echo "$index $name" >>"$scratch/entries"
        capture "$scratch/$index-faces.png"
        [ "$(press l)" = "Lineas" ] || { echo "$program: l did not switch the lines on" >&2; exit 1; }
        capture "$scratch/$index-lines.png"
        [ "$(press l)" = "Sin Lineas" ] || { echo "$program: l did not switch them off" >&2; exit 1; }
        name=$(press c)
        [ "$name" = "$first" ] && break
        index=$((index + 1))
        [ "$index" -lt 100 ] || { echo "$program: the catalogue does not come round" >&2; exit 1; }
    done
    kill "$viewer"
}

if [ "${1:-}" = --shoot ]; then
    shift
    shoot "$@"
    exit 0
fi

build=${1:-build}
scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVISTAL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target vistal vistal_colormat

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$gallery"
rm -f "$gallery"/*.png
for program in vistal vistal_colormat; do
    mkdir "$scratch/$program"
    tests/support/with_x_server.sh "$0" --shoot "$build/$program" "$scratch/$program"
    set --
    while read -r index name; do
        slug=$(echo "$name" | tr 'A-Z ' 'a-z-')
        stem=$(printf '%s/%s-%02d-%s' "$gallery" "$program" "$index" "$slug")
        shrink "$scratch/$program/$index-faces.png" "$stem.png"
        shrink "$scratch/$program/$index-lines.png" "$stem-lines.png"
        set -- "$@" -label "$name" "$scratch/$program/$index-faces.png" \
            -label "$name, lines" "$scratch/$program/$index-lines.png"
    done <"$scratch/$program/entries"
    montage "$@" -tile 6x -geometry 160x120+4+4 -pointsize 12 -background "#f4f4f4" \
        "$scratch/$program-sheet.png"
    convert "$scratch/$program-sheet.png" -dither None -colors 128 -strip "PNG8:$gallery/$program.png"
    echo "$program: $(wc -l <"$scratch/$program/entries") entries"
done
du -ch "$gallery"/*.png | tail -n 1
