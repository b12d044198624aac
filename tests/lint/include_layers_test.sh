#!/bin/sh
# The include check on src/ as it stands, which must pass, and on copies of it, each with one
# thing planted that the check exists to catch, which must fail and name it.
# Usage: include_layers_test.sh SOURCE_DIR
set -u
source_dir=$1
check=$(dirname "$0")/include_layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

"$check" "$source_dir/src" || status=1

# expect_caught NAME FILE LINE EXPECTED: appends LINE to FILE in a copy of src/ (creating the file
# and its folder if need be) and expects the check to fail with a line holding EXPECTED.
expect_caught() {
    rm -rf "$scratch/src"
    cp -R "$source_dir/src" "$scratch/src"
    mkdir -p "$(dirname "$scratch/src/$2")"
    printf '%s\n' "$3" >>"$scratch/src/$2"
    if report=$("$check" "$scratch/src"); then
        echo "FAIL: the check passed $1 ($2 with $3)"
        status=1
    elif ! printf '%s\n' "$report" | grep -qF -- "$4"; then
        printf 'FAIL: the check did not name %s as "%s", but said:\n%s\n' "$1" "$4" "$report"
        status=1
    else
        echo "Planted $1, caught: $(printf '%s\n' "$report" | grep -F -- "$4")"
    fi
}

# The console is below the catalogue, which reports through it.
expect_caught "a cycle" core/console.cpp '#include "objects/catalogue.h"' "include cycle: "
# The zoom rate is a header of input that includes nothing, so this is no cycle, only a step up.
expect_caught "an include up a floor" core/camera.cpp '#include "input/zoom.h"' \
    "core/camera includes input/zoom: input (floor 6) is not below core (floor 1)"
# The editions and app share the top floor, and neither may lean on the other.
expect_caught "an include along a floor" editions/vistal.cpp '#include "app/startup.h"' \
    "editions/vistal includes app/startup: app (floor 7) is not below editions (floor 7)"
expect_caught "a folder without a floor" extra/extra.h '#pragma once' \
    "src/extra has no floor"
exit $status
