#!/bin/sh
# Makes the pictures of docs/gallery/: every catalogue entry of both programs as the program draws
# it in its 480 x 360 window, once with its faces and once with faces and lines, vistal_colormat's
# also in Color mode; the overlay on, in that window and in one of 1920 x 1080, there also with
# the calls panel; the calls panel over the first two entries in a window of 960 x 720; the teapot
# with its lines beside the picture of the program that Ctrl+E writes of it, and that program; one
# contact sheet per program; and the web page in Chromium with the console beside the teapot.
# Each program runs on an Xvfb server of its own and is driven by real key presses (c for the next
# entry, l for the lines, m for the lighting mode, h for the overlay); the console names each
# entry, which gives the pictures their names. Pictures are kept at full size and in full colour,
# losslessly compressed; only the contact sheets are scaled down.
# Usage: scripts/make-gallery.sh [BUILD_DIR]   (build/ by default, as scripts/run-viewer.sh)
set -eu
cd "$(dirname "$0")/.."
. scripts/common.sh
gallery=docs/gallery
title=$(window_title)

# The view each entry is shown from, as the keys that lead there from the start view: a view from
# a little above and to one side shows the solids as solids (the camera raised by 16 degrees, the
# object turned by 24). Two entries would not stay wholly inside from there: the Bezier patch
# reaches far towards the viewer and would run off the bottom edge, so it is raised by 8 degrees
# only, and the stretched fingers come within a few pixels of the top edge; both are seen from
# one wheel notch farther away. Each word is KEY*COUNT; WheelUp and WheelDown are wheel notches.
view_of() {
    case $1 in
    BezierSurface) echo "Up*4 Right*24 WheelDown*1" ;;
    Dedo) echo "Up*8 Right*24 WheelDown*1" ;;
    *) echo "Up*8 Right*24" ;;
    esac
}

# The keys that lead back from a view to the start view.
reverse_view() {
    reversed=""
    for step in $1; do
        key=${step%\*[0-9]*} count=${step##*\*}
        case $key in
        Up) key=Down ;;
        Down) key=Up ;;
        Left) key=Right ;;
        Right) key=Left ;;
        WheelUp) key=WheelDown ;;
        WheelDown) key=WheelUp ;;
        esac
        reversed="$key*$count $reversed"
    done
    echo "$reversed"
}

# A full-size picture in full colour, without metadata, losslessly compressed.
keep() {
    convert "$1" -strip "PNG24:$2"
    optipng -quiet -o2 -nc "$2"
}

# Runs under the X server: $1 the program, $2 a scratch directory, $3 what to take, $4 the window's
# size (480x360 by default). Leaves one line per entry, "<index> <name>", in $2/entries and the
# pictures in $2 as PPM: <index>-faces, <index>-lines and, with --color-mode, <index>-color; with
# --overlay (h) or --overlays (h and g), only overlay.ppm, of the first entry; with --calls (g),
# only calls-0.ppm and calls-1.ppm, of the first two; with --program, viewer.ppm of the first
# with its lines, and the program that Ctrl+E writes of it there, named in program-name.
shoot() {
    program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    scratch=$2 what=${3:-} size=${4:-480x360}
    console="$scratch/console"
    # Ctrl+E writes into the current directory: the scratch one.
    (cd "$scratch" && exec "$program" -geometry "$size+0+0") >"$console" 2>&1 &
    viewer=$!
    trap 'kill "$viewer" 2>/dev/null' EXIT

    window=""
    shown() {
        grep -qx "reshape: $size" "$console" || return 1
        window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1) || true
        [ -n "$window" ]
    }
    wait_until 100 0.1 shown || { echo "$program: no window" >&2; cat "$console" >&2; exit 1; }
    # No window manager runs: the keyboard focus follows the pointer.
    xdotool mousemove --window "$window" 5 5

    snapshot() {
        import -window "$window" "ppm:$1"
    }
    # Waits until the window shows a new frame and holds it: a picture that differs from
    # $scratch/before, the same in two snapshots in a row. Keys that change nothing visible (the
    # lines of the Bezier curve, which always shows them, or the colour cube's, whose faces hide
    # its edges) leave the old picture, which is then kept after about two seconds. Leaves the
    # picture in $scratch/before and in $1.
    settled() {
        tries=$((tries + 1))
        snapshot "$scratch/now"
        if cmp -s "$scratch/now" "$scratch/previous" &&
            { [ "$tries" -ge 50 ] || ! cmp -s "$scratch/now" "$scratch/before"; }; then
            return 0
        fi
        mv "$scratch/now" "$scratch/previous"
        return 1
    }
    settle() {
        snapshot "$scratch/previous"
        tries=0
        wait_until 50 0.02 settled || snapshot "$scratch/now"
        cp "$scratch/now" "$scratch/before"
        cp "$scratch/now" "$1"
    }
    # Presses a key, waits for the one console line it prints and for its frame; echoes the line.
    reported() { [ "$(wc -l <"$console")" -gt "$before" ]; }
    press() {
        before=$(wc -l <"$console")
        xdotool key "$1"
        wait_until 100 0.05 reported || { echo "$program: no report for $1" >&2; exit 1; }
        settle "$scratch/last"
        tail -n 1 "$console"
    }
    # Sends the keys of a view (see view_of), which report nothing, and waits for its frame.
    go() {
        for step in $1; do
            key=${step%\*[0-9]*} count=${step##*\*}
            case $key in
            WheelUp) xdotool click --repeat "$count" --delay 30 4 ;;
            WheelDown) xdotool click --repeat "$count" --delay 30 5 ;;
            *) xdotool key --repeat "$count" --delay 30 "$key" ;;
            esac
        done
        settle "$scratch/last"
    }
    snapshot "$scratch/before"

    # The finger bends on at every frame: at five seconds per frame it holds still between the
    # keys long enough for its pictures to be taken. The other entries do not move by themselves,
    # and the overlay's picture shows the frame rate of the start.
    if [ "$what" = "" ] || [ "$what" = --color-mode ]; then
        xdotool key --repeat 7 --delay 30 Next
        wait_until 100 0.05 grep -qx "5s/frame)" "$console" ||
            { echo "$program: Page Down did not slow it" >&2; exit 1; }
    fi

    # C then c comes back to the first entry and names it; stepping on with c until that name
    # comes round again visits every entry once.
    press C >/dev/null
    first=$(press c)
    name=$first index=0
    : >"$scratch/entries"
    while :; do
        echo "$index $name" >>"$scratch/entries"
        view=$(view_of "$name")
        go "$view"
        if [ "$what" = --overlay ] || [ "$what" = --overlays ]; then
            [ "$(press h)" = "Ayuda" ] || { echo "$program: h did not show the overlay" >&2; exit 1; }
            if [ "$what" = --overlays ]; then
                [ "$(press g)" = "Llamadas" ] || { echo "$program: g showed no calls" >&2; exit 1; }
            fi
            cp "$scratch/last" "$scratch/overlay.ppm"
            break
        fi
        # The calls panel over the first entry and over the next one.
        if [ "$what" = --calls ]; then
            [ "$(press g)" = "Llamadas" ] || { echo "$program: g showed no calls" >&2; exit 1; }
            cp "$scratch/last" "$scratch/calls-0.ppm"
            go "$(reverse_view "$view")"
            name=$(press c)
            go "$(view_of "$name")"
            cp "$scratch/last" "$scratch/calls-1.ppm"
            echo "1 $name" >>"$scratch/entries"
            break
        fi
        if [ "$what" = --program ]; then
            [ "$(press l)" = "Lineas" ] || { echo "$program: l did not switch the lines on" >&2; exit 1; }
            cp "$scratch/last" "$scratch/viewer.ppm"
            press ctrl+e | sed -n 's/^Programa: //p' >"$scratch/program-name"
            [ -s "$scratch/program-name" ] || { echo "$program: Ctrl+E wrote nothing" >&2; exit 1; }
            break
        fi
        cp "$scratch/last" "$scratch/$index-faces.ppm"
        [ "$(press l)" = "Lineas" ] || { echo "$program: l did not switch the lines on" >&2; exit 1; }
        cp "$scratch/last" "$scratch/$index-lines.ppm"
        [ "$(press l)" = "Sin Lineas" ] || { echo "$program: l did not switch them off" >&2; exit 1; }
        if [ "$what" = --color-mode ]; then
            [ "$(press m)" = "Color" ] || { echo "$program: m did not switch to Color" >&2; exit 1; }
            cp "$scratch/last" "$scratch/$index-color.ppm"
            [ "$(press m)" = "Material" ] || { echo "$program: m did not switch back" >&2; exit 1; }
        fi
        go "$(reverse_view "$view")"
        name=$(press c)
        [ "$name" = "$first" ] && break
        index=$((index + 1))
        [ "$index" -lt 100 ] || { echo "$program: the catalogue does not come round" >&2; exit 1; }
    done
    kill "$viewer"
}

# Runs under the X server: builds the program $2/$1 as a student would and takes its picture,
# $2/program.ppm, once it holds still.
run_program() {
    cc -std=c99 -Wall -Wextra -pedantic -o "$2/frame" "$2/$1" -lglut -lGLU -lGL -lm
    "$2/frame" &
    frame=$!
    trap 'kill "$frame" 2>/dev/null' EXIT
    window=""
    found() {
        window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1) || true
        [ -n "$window" ]
    }
    wait_until 100 0.1 found || { echo "the frame's program showed no window" >&2; exit 1; }
    import -window "$window" "ppm:$2/previous"
    still() {
        sleep 0.05
        import -window "$window" "ppm:$2/program.ppm"
        cmp -s "$2/program.ppm" "$2/previous" && return 0
        cp "$2/program.ppm" "$2/previous"
        return 1
    }
    wait_until 50 0 still || true
}

if [ "${1:-}" = --shoot ]; then
    shift
    shoot "$@"
    exit 0
fi
if [ "${1:-}" = --run ]; then
    shift
    run_program "$@"
    exit 0
fi

build=${1:-build}
scripts/install-deps.sh
cmake --preset programs -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target viewer_programs

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$gallery"
rm -f "$gallery"/*.png "$gallery"/*.c

mkdir "$scratch/overlay" "$scratch/overlay-1920x1080"
tests/support/with_x_server.sh "$0" --shoot "$build/vistal" "$scratch/overlay" --overlay
keep "$scratch/overlay/overlay.ppm" "$gallery/vistal-overlay.png"
# A screen that holds the whole window: X gives no picture of a window that reaches past it.
VISTAL_XVFB_SCREEN=1920x1080x24 tests/support/with_x_server.sh "$0" --shoot "$build/vistal" \
    "$scratch/overlay-1920x1080" --overlay 1920x1080
keep "$scratch/overlay-1920x1080/overlay.ppm" "$gallery/vistal-overlay-1920x1080.png"
mkdir "$scratch/overlays-1920x1080" "$scratch/calls"
VISTAL_XVFB_SCREEN=1920x1080x24 tests/support/with_x_server.sh "$0" --shoot "$build/vistal" \
    "$scratch/overlays-1920x1080" --overlays 1920x1080
keep "$scratch/overlays-1920x1080/overlay.ppm" "$gallery/vistal-overlays-1920x1080.png"
tests/support/with_x_server.sh "$0" --shoot "$build/vistal" "$scratch/calls" --calls 960x720
while read -r index name; do
    slug=$(echo "$name" | tr 'A-Z ' 'a-z-')
    keep "$scratch/calls/calls-$index.ppm" "$gallery/vistal-calls-$slug.png"
done <"$scratch/calls/entries"

# The frame and the program that draws it again: side by side, the program beside the picture.
mkdir "$scratch/program"
tests/support/with_x_server.sh "$0" --shoot "$build/vistal" "$scratch/program" --program
name=$(cat "$scratch/program/program-name")
tests/support/with_x_server.sh "$0" --run "$name" "$scratch/program"
montage -label "vistal, the teapot with its lines" "$scratch/program/viewer.ppm" \
    -label "the program Ctrl+E wrote, built with cc and run" "$scratch/program/program.ppm" \
    -tile 2x -geometry +4+4 -pointsize 14 -background "#f4f4f4" "$scratch/program.png"
keep "$scratch/program.png" "$gallery/vistal-program.png"
cp "$scratch/program/$name" "$gallery/vistal-teapot-lines.c"

for program in $(program_names); do
    mode=""
    [ "$program" = vistal_colormat ] && mode=--color-mode
    mkdir "$scratch/$program"
    tests/support/with_x_server.sh "$0" --shoot "$build/$program" "$scratch/$program" $mode
    set --
    while read -r index name; do
        slug=$(echo "$name" | tr 'A-Z ' 'a-z-')
        stem=$(printf '%s/%s-%02d-%s' "$gallery" "$program" "$index" "$slug")
        shots="$scratch/$program/$index"
        keep "$shots-faces.ppm" "$stem.png"
        keep "$shots-lines.ppm" "$stem-lines.png"
        set -- "$@" -label "$name" "$shots-faces.ppm" -label "$name, lines" "$shots-lines.ppm"
        if [ -n "$mode" ]; then
            keep "$shots-color.ppm" "$stem-color.png"
            set -- "$@" -label "$name, Color" "$shots-color.ppm"
        fi
    done <"$scratch/$program/entries"
    # The sheet's thumbnails are a third of each picture's width, scaled with a smooth filter.
    montage -filter Lanczos "$@" -tile 6x -geometry 160x120+4+4 -pointsize 12 \
        -background "#f4f4f4" "$scratch/$program-sheet.png"
    keep "$scratch/$program-sheet.png" "$gallery/$program.png"
    echo "$program: $(wc -l <"$scratch/$program/entries") entries"
done
# The page in Chromium (scripts/build-web.sh builds it; tests/web/ drives the browser).
scripts/build-web.sh >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --silent)
node tests/web/page_picture.mjs "$scratch/web-page.png"
keep "$scratch/web-page.png" "$gallery/web-page-chromium.png"
du -ch "$gallery"/*.png | tail -n 1
