# What the shell scripts and the shell tests share, sourced by each: the viewer window's title and
# the programs' names, read from where the build keeps them (src/core/window.h, CMakeLists.txt),
# and a bounded wait. $source_top names the source tree: the current directory unless set.

# The title the programs give their window.
window_title() {
    sed -n 's/^constexpr const char\* WINDOW_TITLE = "\(.*\)";$/\1/p' \
        "${source_top:-.}/src/core/window.h"
}

# The programs, each added to the build by one add_viewer_program line, separated by spaces.
program_names() {
    sed -n 's/^add_viewer_program(\([A-Za-z0-9_]*\) .*/\1/p' "${source_top:-.}/CMakeLists.txt" |
        tr '\n' ' ' | sed 's/ $//'
}

# Runs the command until it succeeds, at most TRIES times, SECONDS apart; fails if it never does.
# Usage: wait_until TRIES SECONDS COMMAND [ARGUMENT...]
wait_until() {
    wait_tries=$1 wait_pause=$2
    shift 2
    until "$@"; do
        wait_tries=$((wait_tries - 1))
        [ "$wait_tries" -gt 0 ] || return 1
        sleep "$wait_pause"
    done
}
