#!/bin/sh
# Installing after each documented way to build: after scripts/run-viewer.sh, a newcomer's first
# step, `cmake --install build` installs the same files as after the full build that the test
# command made, the build of docs/development.md and of the presets.
# Usage: install_test.sh SOURCE_DIR FULL_BUILD_DIR
set -u
source_dir=$1
full_build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A copy of the source tree without its builds, as a fresh checkout has it.
mkdir "$scratch/source"
(cd "$source_dir" && tar -cf - --exclude=./.git --exclude='./build*' --exclude=./out .) |
    (cd "$scratch/source" && tar -xf -)

# Without a display, run-viewer.sh builds, runs the viewer under Xvfb for a few seconds and ends.
if ! env -u DISPLAY "$scratch/source/scripts/run-viewer.sh" vistal >"$scratch/run.log" 2>&1; then
    cat "$scratch/run.log"
    fail "run-viewer.sh fails"
fi
if ! cmake --install "$scratch/source/build" --prefix "$scratch/after-run-viewer" \
    >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    fail "cmake --install build fails after run-viewer.sh"
fi
if ! cmake --install "$full_build" --prefix "$scratch/after-full-build" \
    >"$scratch/full-install.log" 2>&1; then
    cat "$scratch/full-install.log"
    fail "cmake --install fails after the full build"
fi
(cd "$scratch/after-full-build" && find . | sort) >"$scratch/full.list"
(cd "$scratch/after-run-viewer" && find . | sort) >"$scratch/run-viewer.list"
grep -q '^./bin/vistal_colormat$' "$scratch/full.list" ||
    fail "the full build's install has no vistal_colormat"
diff "$scratch/full.list" "$scratch/run-viewer.list" ||
    fail "after run-viewer.sh the install puts other files than after the full build"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "After run-viewer.sh and after the full build, cmake --install installs the same files."
