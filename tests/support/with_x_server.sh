#!/bin/sh
# Runs a command on an X server of its own: a fresh Xvfb on a display it picks itself, so that
# tests sending real input never share a pointer or a keyboard focus with another test.
set -u
display_file=$(mktemp)
# -noreset: by default Xvfb resets when its last client leaves, and a test process that connects
# during the reset fails to open the display; tests come and go by the hundred here.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$display_file" 2>/dev/null &
server=$!
for _ in $(seq 1 200); do
    [ -s "$display_file" ] && break
    sleep 0.05
done
if [ ! -s "$display_file" ]; then
    echo "with_x_server: Xvfb did not start" >&2
    kill "$server" 2>/dev/null
    rm -f "$display_file"
    exit 1
fi
DISPLAY=":$(cat "$display_file")"
export DISPLAY
rm -f "$display_file"
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
