#!/bin/sh
# Runs a command on an X server of its own: a fresh Xvfb on a display it picks itself, so that
# tests sending real input never share a pointer or a keyboard focus with another test. The server
# ends with the wrapper, however the wrapper ends; when it does not start, what it said is shown.
set -u
. "$(dirname "$0")/../../scripts/common.sh"
scratch=$(mktemp -d)
server=""

stopServer() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap stopServer EXIT
# A signal ends the wrapper through exit, so that the EXIT trap stops the server.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# VISTAL_XVFB_SCREEN sets the screen's size and depth (1280x1024x24 by default).
# -noreset: by default Xvfb resets when its last client leaves, and a test process that connects
# during the reset fails to open the display; tests come and go by the hundred here.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${VISTAL_XVFB_SCREEN:-1280x1024x24}" \
    3>"$scratch/display" 2>"$scratch/errors" &
server=$!
# Xvfb writes its display's number once it is ready, or ends.
started() { [ -s "$scratch/display" ] || ! kill -0 "$server" 2>/dev/null; }
wait_until 200 0.05 started || true
if [ ! -s "$scratch/display" ]; then
    echo "with_x_server: Xvfb did not start; its standard error:" >&2
    cat "$scratch/errors" >&2
    exit 1
fi
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
"$@"
