#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over every source file under src/, compiled as in
# the given build tree; .clang-tidy makes every finding an error.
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
trap 'rm -f "$report"' EXIT
find "$source_dir/src" -name '*.cpp' | sort |
    xargs -P "$jobs" -n 1 clang-tidy -p "$build_dir" --quiet >"$report" 2>&1
status=$?
# clang-tidy's counts of the warnings it generated and suppressed in system headers are noise.
grep -v -e ' warnings* generated\.$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter=' \
    "$report"
if [ "$status" -ne 0 ]; then
    echo "FAIL: clang-tidy reported findings (exit status $status)"
    exit 1
fi
echo "clang-tidy: no findings in $(find "$source_dir/src" -name '*.cpp' | wc -l) sources."
