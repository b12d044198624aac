#!/bin/sh
# The options the programs answer themselves, with no display at hand: --help and -h print the
# usage (every line narrower than an 80-column console), --version the name and version, both to
# standard output with status 0, and a usage that cannot be written fails; any other argument still
# goes to GLUT.
# Usage: options_test.sh VERSION PROGRAM...
set -u
version=$1
shift
[ $# -gt 0 ] || { echo "options_test.sh: no program named" >&2; exit 2; }
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for program in "$@"; do
    name=$(basename "$program")
    for option in --help -h; do
        env -u DISPLAY "$program" "$option" >"$scratch/out" 2>"$scratch/err"
        status=$?
        [ "$status" -eq 0 ] || fail "$name $option exits with $status"
        [ -s "$scratch/err" ] && fail "$name $option writes to standard error: $(cat "$scratch/err")"
        for text in "Usage: $name [GLUT OPTIONS]" -geometry -display "Ctrl+S" "Home" "Esc" \
            "man $name"; do
            grep -qF -- "$text" "$scratch/out" || fail "$name $option does not mention $text"
        done
    done
    grep -q '^  g  ' "$scratch/out" || fail "$name --help lists no g key"
    # A line of 80 columns wraps in a console of 80, and leaves an empty line after it.
    awk 'length($0) >= 80 { print; found = 1 } END { exit found }' "$scratch/out" >"$scratch/long" ||
        fail "$name --help has lines of 80 columns or more: $(cat "$scratch/long")"
    # The colour key is the colour-material edition's alone.
    if [ "$name" = vistal_colormat ]; then
        grep -q '^  m  ' "$scratch/out" || fail "$name --help lists no m key"
    else
        grep -q '^  m  ' "$scratch/out" && fail "$name --help lists an m key it does not have"
    fi

    answer=$(env -u DISPLAY "$program" --version 2>&1)
    status=$?
    [ "$status" -eq 0 ] || fail "$name --version exits with $status"
    [ "$answer" = "$name $version" ] || fail "$name --version says '$answer', not '$name $version'"

    env -u DISPLAY "$program" --help >/dev/full 2>/dev/null && fail "$name --help >/dev/full succeeds"

    # Not an option of its own: GLUT gets it, and says which display it could not open.
    env -u DISPLAY "$program" -display :65000 >/dev/null 2>"$scratch/err" &&
        fail "$name -display :65000 succeeds"
    grep -qF ":65000" "$scratch/err" || fail "$name -display :65000 did not reach GLUT: $(cat "$scratch/err")"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "--help, -h and --version answer without a display; other options go to GLUT."
