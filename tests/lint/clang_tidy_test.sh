#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over every source file under src/ that the given
# build tree compiles, as it compiles them; .clang-tidy makes every finding an error. (The waits of
# src/platform/ for other systems are not compiled here: their headers are not at hand.)
# Usage: clang_tidy_test.sh SOURCE_DIR BUILD_DIR JOBS (JOBS clang-tidy processes at a time)
set -u
source_dir=$1
build_dir=$2
jobs=$3
if ! command -v clang-tidy >/dev/null; then
    echo "FAIL: clang-tidy is not installed (scripts/install-deps.sh installs it)"
    exit 1
fi
if [ ! -f "$build_dir/compile_commands.json" ]; then
    echo "FAIL: $build_dir/compile_commands.json is missing"
    exit 1
fi
report=$(mktemp)
sources=$(mktemp)
trap 'rm -f "$report" "$sources"' EXIT
sed -n 's|^ *"file": "\('"$source_dir"'/src/[^"]*\.cpp\)",*$|\1|p' "$build_dir/compile_commands.json" |
    sort -u >"$sources"
xargs -P "$jobs" -n 1 clang-tidy -p "$build_dir" --quiet <"$sources" >"$report" 2>&1
status=$?
# clang-tidy's counts of the warnings it generated and suppressed in system headers are noise.
grep -v -e ' warnings* generated\.$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter=' \
    "$report"
if [ "$status" -ne 0 ]; then
    echo "FAIL: clang-tidy reported findings (exit status $status)"
    exit 1
fi
echo "clang-tidy: no findings in $(wc -l <"$sources") sources."
