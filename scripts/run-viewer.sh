#!/bin/sh
# Builds and runs a viewer (vistal by default, or vistal_colormat), handing it the options that
# follow the program's name. With no X display it runs the viewer under Xvfb for a few seconds,
# keeps its console and saves a screenshot in out/.
set -eu
cd "$(dirname "$0")/.."
. scripts/common.sh
PROGRAMS=$(program_names)
HEADLESS_SECONDS=3

usage() {
    cat <<EOF
Usage: scripts/run-viewer.sh [PROGRAM] [OPTIONS...]

Builds both programs in build/ (so that \`cmake --install build\` installs them) and runs
PROGRAM with OPTIONS. PROGRAM is one of: $PROGRAMS
(vistal when none is named, or when the first argument is an option). OPTIONS go to the
viewer as they stand: GLUT's, such as -geometry 960x720+10+10 or -display host:0, and the
viewer's own --help and --version. Packages that building and running need are installed
where missing when run as root; otherwise they are named and nothing is built.

With an X display (DISPLAY set) the viewer opens its window there and runs until it
is closed (Escape, Alt+F4 or the menu's exit entry).
Without one it runs under Xvfb for $HEADLESS_SECONDS seconds, or until it ends by itself, and
leaves its console output in out/PROGRAM-console.txt and a screenshot of its window in
out/PROGRAM.png.

Examples:
  scripts/run-viewer.sh vistal_colormat
  scripts/run-viewer.sh vistal -geometry 960x720
  scripts/run-viewer.sh -geometry 960x720      # vistal
EOF
}

# A display counts when DISPLAY is set and, where xdpyinfo is at hand to ask, answers.
have_display() {
    [ -n "${DISPLAY:-}" ] || return 1
    command -v xdpyinfo >/dev/null || return 0
    xdpyinfo >/dev/null 2>&1
}

program=vistal
case "${1:-}" in
-h | --help)
    usage
    exit 0
    ;;
"" | -*) ;;
*)
    program=$1
    shift
    ;;
esac
if ! echo " $PROGRAMS " | grep -q " $program "; then
    echo "run-viewer.sh: unknown program '$program'; the programs are: $PROGRAMS" >&2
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
cmake --preset programs >/dev/null
cmake --build build -j"$(nproc)"

if have_display; then
    exec "build/$program" "$@"
fi

mkdir -p out
console="out/$program-console.txt"
screenshot="out/$program.png"
rm -f "$screenshot"
# The status is the viewer's own when it ends by itself (--help, an option GLUT refuses), and 0
# when it runs until it is stopped.
status=0
tests/support/with_x_server.sh sh -c '
    console=$1 screenshot=$2 seconds=$3 program=$4
    shift 3
    . scripts/common.sh
    "$@" >"$console" 2>&1 &
    viewer=$!
    ended() { ! kill -0 "$viewer" 2>/dev/null; }
    wait_until $((seconds * 10 + 1)) 0.1 ended || true
    if kill -0 "$viewer" 2>/dev/null; then
        window=$(xwininfo -name "$(window_title)" | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")
        import -window "$window" "$screenshot" || echo "No screenshot: its window was not found." >&2
        kill "$viewer"
        echo "No X display: ran ${program#build/} under Xvfb for $seconds seconds."
        exit 0
    fi
    wait "$viewer"
    status=$?
    echo "No X display: ${program#build/} ended by itself under Xvfb, with status $status."
    exit "$status"
' viewer "$console" "$screenshot" "$HEADLESS_SECONDS" "build/$program" "$@" || status=$?
echo "Console output: $console"
[ -e "$screenshot" ] && echo "Screenshot:     $screenshot"
exit "$status"
