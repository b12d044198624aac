#!/bin/sh
# Runs the Windows programs' tests under Wine: on an X server of its own (with_x_server.sh), with
# the openbox window manager, without which Wine delivers no key to a window, and in a Wine prefix
# of its own, made ahead by wineboot (its first start takes a few seconds). Ends openbox and this
# prefix's wineserver, however the tests end.
# Usage: run_wine_tests.sh TEST_BINARY WINDOWS_PROGRAMS_DIR [gtest options]
# (run under tests/support/with_x_server.sh, which sets DISPLAY)
set -u
binary=$1
programs=$2
shift 2
WINEPREFIX=$(cd "$programs/.." && pwd)/wine-prefix
WINEDEBUG=-all
VISTAL_WINDOWS_PROGRAMS=$(cd "$programs" && pwd)
# The static libraries the programs were linked with, for the test that builds a program of its own.
VISTAL_WINDOWS_PREFIX=$(cd "${VISTAL_WINDOWS_DEPS:-$programs/../deps}/prefix" && pwd)
export WINEPREFIX WINEDEBUG VISTAL_WINDOWS_PROGRAMS VISTAL_WINDOWS_PREFIX

openbox --sm-disable >/dev/null 2>&1 &
window_manager=$!
stop() {
    wineserver -k 2>/dev/null
    kill "$window_manager" 2>/dev/null
    wait "$window_manager" 2>/dev/null
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The prefix holds nothing of the tests: made once, it serves every later run.
wineboot -i >/dev/null 2>&1 || {
    echo "run_wine_tests: wineboot could not make the prefix $WINEPREFIX" >&2
    exit 1
}
"$binary" "$@"
