#!/bin/sh
# Checks the includes between the units of a source tree (a unit is a .cpp with its .h): no unit
# reaches itself again through its includes, and every include between two folders points down
# their floors, from the program's top (app, and the editions that make each program) to the
# platform and the record of the GL calls at the bottom. A folder without a floor is named too.
# Names every cycle and every such include it finds.
# Usage: include_layers.sh SRC_DIR
set -u
cd "$1" || exit 1
status=0

# Each folder of src/ and its floor; an include goes to a lower floor or stays in its folder.
FLOORS='
platform 0
calls 0
core 1
objects 2
overlays 3
frame 4
picture 5
input 6
app 7
editions 7
'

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

folders=$(find . -mindepth 1 -maxdepth 1 -type d | sed 's|^\./||' | sort)
for folder in $folders; do
    if ! printf '%s\n' "$FLOORS" | grep -q "^$folder "; then
        echo "FAIL: src/$folder has no floor in include_layers.sh"
        status=1
    fi
done

if ! misplaced=$(printf '%s\n' "$FLOORS" | awk -v edges="$edges" '
    NF == 2 { floor[$1] = $2 }
    END {
        n = split(edges, lines, "\n")
        for (i = 1; i <= n; ++i) {
            if (split(lines[i], unit, " ") != 2) continue
            split(unit[1], from, "/"); split(unit[2], to, "/")
            if (from[1] == to[1] || !(from[1] in floor) || !(to[1] in floor)) continue
            if (floor[to[1]] >= floor[from[1]]) {
                printf "FAIL: %s includes %s: %s (floor %d) is not below %s (floor %d)\n", \
                    unit[1], unit[2], to[1], floor[to[1]], from[1], floor[from[1]]
                failed = 1
            }
        }
        exit failed
    }'); then
    printf '%s\n' "$misplaced"
    status=1
fi

if [ "$status" -eq 0 ]; then
    units=$(find . -name '*.cpp' -o -name '*.h' | sed 's/\.[a-z]*$//' | sort -u | wc -l)
    echo "Includes: no cycle among the $units units, and every include between folders points down."
fi
exit $status
