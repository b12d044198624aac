#!/bin/sh
# The include check on src/ as it stands, which must pass, and on two copies of it, each with one
# include planted that the check exists to catch, which must fail and name it.
# Usage: include_layers_test.sh SOURCE_DIR
set -u
source_dir=$1
check=$(dirname "$0")/include_layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

"$check" "$source_dir/src" || status=1

# expect_caught NAME FILE INCLUDE EXPECTED: plants the include in a copy of src/ and expects the
# check to fail with a line holding EXPECTED.
expect_caught() {
    rm -rf "$scratch/src"
    cp -R "$source_dir/src" "$scratch/src"
    printf '#include "%s"\n' "$3" >>"$scratch/src/$2"
    if report=$("$check" "$scratch/src"); then
        echo "FAIL: the check passed $1 ($2 including $3)"
        status=1
    elif ! printf '%s\n' "$report" | grep -qF -- "$4"; then
        printf 'FAIL: the check did not name %s as "%s", but said:\n%s\n' "$1" "$4" "$report"
        status=1
    else
        echo "Planted $1, caught: $(printf '%s\n' "$report" | grep -F -- "$4")"
    fi
}

# The console is below the catalogue, which reports through it.
expect_caught "a cycle" core/console.cpp objects/catalogue.h "include cycle: "
# The zoom rate is a header of input that includes nothing, so this is no cycle, only a step up.
expect_caught "an include from core up to input" core/camera.cpp input/zoom.h \
    "core/camera includes input/zoom"
exit $status
