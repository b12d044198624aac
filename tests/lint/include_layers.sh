#!/bin/sh
# Checks the includes between the units of a source tree (a unit is a .cpp with its .h): no unit
# reaches itself again through its includes, and in core only the start-up, which registers the
# input callbacks, includes from input. Names every cycle and every such include it finds.
# Usage: include_layers.sh SRC_DIR
set -u
cd "$1" || exit 1
status=0

# One "unit unit" pair per quoted include, both named by their path without the extension;
# tsort names every cycle among them and fails.
edges=$(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort |
    xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
    sed 's|^\([^:]*\)\.[a-z]*:[^"]*"\([^"]*\)\.[a-z]*".*|\1 \2|')
if ! cycles=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null); then
    printf '%s\n' "$cycles" | awk '
        /input contains a loop/ { if (cycle != "") print cycle; cycle = "FAIL: an include cycle:"; next }
        { sub(/^tsort: /, ""); cycle = cycle " " $0 }
        END { if (cycle != "") print cycle }'
    status=1
fi

upward=$(printf '%s\n' "$edges" | grep '^core/' | grep -v '^core/startup ' | grep ' input/')
if [ -n "$upward" ]; then
    printf '%s\n' "$upward" | sed 's/^\(.*\) \(.*\)$/FAIL: \1 includes \2; in core only the start-up may/'
    status=1
fi

if [ "$status" -eq 0 ]; then
    units=$(find . -name '*.cpp' -o -name '*.h' | sed 's/\.[a-z]*$//' | sort -u | wc -l)
    echo "Includes: no cycle among the $units units, none from core up to input but the start-up's."
fi
exit $status
