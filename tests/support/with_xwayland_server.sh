#!/bin/sh
# Runs a command as an X client of XWayland, the X server of a Wayland desktop: under a Weston
# compositor of its own with the headless backend (no screen, no input device), in a private
# runtime directory. Weston listens on a free X display itself and starts Xwayland when the first
# client connects; its log names the display. The compositor ends with the wrapper, however the
# wrapper ends; when it does not start, what it said is shown.
set -u
. "$(dirname "$0")/../../scripts/common.sh"
# mktemp -d makes the directory 0700, as a Wayland runtime directory must be.
scratch=$(mktemp -d)
compositor=""

stopCompositor() {
    if [ -n "$compositor" ]; then
        kill "$compositor" 2>/dev/null
        wait "$compositor" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap stopCompositor EXIT
# A signal ends the wrapper through exit, so that the EXIT trap stops the compositor.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

for program in weston Xwayland; do
    if ! command -v "$program" >/dev/null; then
        echo "with_xwayland_server: $program is not installed (scripts/install-deps.sh test)" >&2
        exit 1
    fi
done

XDG_RUNTIME_DIR=$scratch
WAYLAND_DISPLAY=wayland-vistal
export XDG_RUNTIME_DIR WAYLAND_DISPLAY
# The screen has the size of the Xvfb of the other tests, and no weston.ini of the user's changes
# the shell. The parent-death signal stops the compositor (and with it Xwayland) even when the
# wrapper is killed outright, where no trap runs.
setpriv --pdeathsig TERM weston --backend=headless-backend.so --xwayland --no-config \
    --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 --log="$scratch/weston.log" \
    >/dev/null 2>"$scratch/errors" &
compositor=$!
display=""
# Weston's log names the X display once it listens on one, or Weston ends.
listening() {
    display=$(sed -n 's/.*xserver listening on display \(:[0-9][0-9]*\)$/\1/p' "$scratch/weston.log" \
        2>/dev/null)
    [ -n "$display" ] || ! kill -0 "$compositor" 2>/dev/null
}
wait_until 200 0.05 listening || true
if [ -z "$display" ]; then
    echo "with_xwayland_server: Weston gave no X display; its log and standard error:" >&2
    cat "$scratch/weston.log" "$scratch/errors" >&2 2>/dev/null
    exit 1
fi
DISPLAY=$display
export DISPLAY
"$@"
status=$?
# Xwayland writes to the compositor's standard error: when the command failed, it may say why.
if [ "$status" -ne 0 ] && [ -s "$scratch/errors" ]; then
    echo "with_xwayland_server: what Weston and Xwayland said:" >&2
    cat "$scratch/errors" >&2
fi
exit "$status"
