#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over every source file under src/ (or under
# SOURCE_DIR/SUBDIR) that the given build tree compiles, as it compiles them; .clang-tidy makes
# every finding an error. For a cross build (the Windows one), CROSS_COMPILER names its compiler:
# clang-tidy then parses for that compiler's target, with its C++ headers.
# Usage: clang_tidy_test.sh SOURCE_DIR BUILD_DIR JOBS [CROSS_COMPILER SUBDIR]
# (JOBS clang-tidy processes at a time)
set -u
source_dir=$1
build_dir=$2
jobs=$3
cross_compiler=${4:-}
subdir=${5:-src}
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
sed -n 's|^ *"file": "\('"$source_dir/$subdir"'/[^"]*\.cpp\)",*$|\1|p' \
    "$build_dir/compile_commands.json" | sort -u >"$sources"
# The cross compiler's target, and the directories of its C++ library's headers in its order of
# search (clang finds the target's C headers itself, and has intrinsics of its own).
set --
if [ -n "$cross_compiler" ]; then
    set -- "--extra-arg=--target=$("$cross_compiler" -dumpmachine)"
    for dir in $("$cross_compiler" -E -x c++ -v /dev/null 2>&1 |
        sed -n '/^#include <...> search starts here:/,/^End of search list/p' |
        sed -n 's|^ \(.*/c++.*\)$|\1|p'); do
        set -- "$@" "--extra-arg=-isystem$dir"
    done
fi
xargs -P "$jobs" -n 1 clang-tidy -p "$build_dir" --quiet "$@" <"$sources" >"$report" 2>&1
status=$?
# clang-tidy's counts of the warnings it generated and suppressed in system headers are noise.
grep -v -e ' warnings* generated\.$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter=' \
    "$report"
if [ "$status" -ne 0 ]; then
    echo "FAIL: clang-tidy reported findings (exit status $status)"
    exit 1
fi
echo "clang-tidy: no findings in $(wc -l <"$sources") sources${cross_compiler:+ for $cross_compiler}."
