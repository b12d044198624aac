#!/bin/sh
# Builds and runs a viewer (vistal by default, or vistal_colormat). With no X display it runs
# the viewer under Xvfb for a few seconds, keeps its console and saves a screenshot in out/.
set -eu
cd "$(dirname "$0")/.."
program=${1:-vistal}

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVISTAL_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target "$program"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "build/$program"
fi

mkdir -p out
console="out/$program-console.txt"
screenshot="out/$program.png"
tests/support/with_x_server.sh sh -c '
    "$1" >"$2" 2>&1 &
    viewer=$!
    sleep 3
    window=$(xwininfo -name "Objetos en Glut" | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")
    import -window "$window" "$3"
    kill "$viewer"
' viewer "build/$program" "$console" "$screenshot"
echo "No X display: ran $program under Xvfb for 3 seconds."
echo "Console output: $console"
echo "Screenshot:     $screenshot"
