#!/bin/sh
# Builds and runs a viewer (vistal by default, or vistal_colormat). With no X display it runs
# the viewer under Xvfb for a few seconds, keeps its console and saves a screenshot in out/.
set -eu
cd "$(dirname "$0")/.."
PROGRAMS="vistal vistal_colormat"
HEADLESS_SECONDS=3

usage() {
    cat <<EOF
Usage: scripts/run-viewer.sh [PROGRAM]

Builds both programs in build/ (so that \`cmake --install build\` installs them) and
runs PROGRAM. PROGRAM is one of: $PROGRAMS
(vistal when none is named). Packages that building and running need are installed
where missing when run as root; otherwise they are named and nothing is built.

With an X display (DISPLAY set) the viewer opens its window there and runs until it
is closed (Escape, Alt+F4 or the menu's exit entry).
Without one it runs under Xvfb for $HEADLESS_SECONDS seconds and leaves its console output in
out/PROGRAM-console.txt and a screenshot of its window in out/PROGRAM.png.
EOF
}

# A display counts when DISPLAY is set and, where xdpyinfo is at hand to ask, answers.
have_display() {
    [ -n "${DISPLAY:-}" ] || return 1
    command -v xdpyinfo >/dev/null || return 0
    xdpyinfo >/dev/null 2>&1
}

case "${1:-}" in
-h | --help)
    usage
    exit 0
    ;;
esac
program=${1-vistal}
if [ $# -gt 1 ] || ! echo " $PROGRAMS " | grep -q " $program "; then
    echo "run-viewer.sh: unknown program '$*'; the programs are: $PROGRAMS" >&2
    echo "scripts/run-viewer.sh --help tells more." >&2
    exit 2
fi

if have_display; then
    scripts/install-deps.sh build
else
    scripts/install-deps.sh build headless
fi
# The whole build, not the one program: both programs and their man pages are little more, and
# `cmake --install build` installs all of them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVISTAL_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"

if have_display; then
    exec "build/$program"
fi

mkdir -p out
console="out/$program-console.txt"
screenshot="out/$program.png"
tests/support/with_x_server.sh sh -c '
    "$1" >"$2" 2>&1 &
    viewer=$!
    sleep "$4"
    window=$(xwininfo -name "Objetos en Glut" | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")
    import -window "$window" "$3"
    kill "$viewer"
' viewer "build/$program" "$console" "$screenshot" "$HEADLESS_SECONDS"
echo "No X display: ran $program under Xvfb for $HEADLESS_SECONDS seconds."
echo "Console output: $console"
echo "Screenshot:     $screenshot"
