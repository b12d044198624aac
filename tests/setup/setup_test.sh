#!/bin/sh
# The set-up as a newcomer meets it: a plain configure without GoogleTest builds the programs and
# says in one line why the tests were skipped, asking for the tests then fails; run-viewer.sh
# explains itself, refuses unknown programs and hands the viewer its options, with a display and
# without; without root, the set-up names only the missing packages that the run at hand needs.
# Usage: setup_test.sh SOURCE_DIR
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Configuring with GoogleTest out of reach, as on a machine without libgtest-dev.
if cmake -S "$source_dir" -B "$scratch/plain" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    >"$scratch/plain.log" 2>&1; then
    skipped=$(grep -c '^-- Tests skipped: GoogleTest (libgtest-dev) not found' "$scratch/plain.log")
    [ "$skipped" -eq 1 ] || fail "configuring without GoogleTest does not say once why the tests were skipped"
    [ -e "$scratch/plain/tests" ] && fail "configuring without GoogleTest still adds the tests"
else
    cat "$scratch/plain.log"
    fail "configuring without GoogleTest fails"
fi
if cmake -S "$source_dir" -B "$scratch/required" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DVISTAL_TESTS=ON >"$scratch/required.log" 2>&1; then
    fail "configuring with VISTAL_TESTS=ON succeeds without GoogleTest"
fi

viewer="$source_dir/scripts/run-viewer.sh"
help=$("$viewer" --help 2>&1) || fail "run-viewer.sh --help exits with $?"
for word in vistal vistal_colormat "[PROGRAM] [OPTIONS...]" -geometry Xvfb out/PROGRAM-console.txt \
    out/PROGRAM.png; do
    echo "$help" | grep -qF -- "$word" || fail "run-viewer.sh --help does not mention $word"
done
unknown=$("$viewer" vistal_nosuch 2>&1)
status=$?
[ "$status" -eq 2 ] || fail "run-viewer.sh vistal_nosuch exits with $status, not 2"
echo "$unknown" | grep -q "vistal vistal_colormat" || fail "run-viewer.sh vistal_nosuch does not name the programs: $unknown"

# A user without root on a machine that lacks a test tool, a library for the tests and Xvfb: a
# package database and an id of their own stand in for the machine's, and a cmake that only says
# it was called keeps a faulty run from building in the source tree.
mkdir "$scratch/bin"
cat >"$scratch/bin/dpkg-query" <<'EOF'
#!/bin/sh
eval "package=\${$#}"
case " $MISSING_PACKAGES " in *" $package "*) exit 1 ;; esac
echo "install ok installed"
EOF
printf '#!/bin/sh\necho 1000\n' >"$scratch/bin/id"
printf '#!/bin/sh\necho "cmake was called"\nexit 1\n' >"$scratch/bin/cmake"
chmod +x "$scratch/bin/dpkg-query" "$scratch/bin/id" "$scratch/bin/cmake"
as_user() { env PATH="$scratch/bin:$PATH" MISSING_PACKAGES="valgrind libgtest-dev xvfb" "$@" 2>&1; }

deps="$source_dir/scripts/install-deps.sh"
as_user "$deps" build >/dev/null || fail "install-deps.sh build stops for packages that building does not need"
# Run without a display, the viewer needs Xvfb and stops before building anything.
report=$(as_user env -u DISPLAY "$viewer" vistal) && fail "run-viewer.sh without a display goes on without Xvfb"
echo "$report" | grep -q "^Missing packages: xvfb$" ||
    fail "run-viewer.sh without a display does not name exactly the missing xvfb: $report"
report=$(as_user "$deps") && fail "install-deps.sh goes on with packages missing"
echo "$report" | grep -q "^Missing packages: xvfb libgtest-dev valgrind$" ||
    fail "install-deps.sh does not name every missing package: $report"

# The options after the program's name reach the viewer as they stand. A copy of the scripts in a
# tree of its own runs a stand-in viewer that prints its arguments and ends with status 3; a cmake
# that does nothing stands in for the build, and every package counts as installed.
tree="$scratch/tree"
mkdir -p "$tree/scripts" "$tree/tests/support" "$tree/build" "$tree/src/core"
cp "$viewer" "$deps" "$source_dir/scripts/common.sh" "$tree/scripts/"
cp "$source_dir/tests/support/with_x_server.sh" "$tree/tests/support/"
# Where the scripts read the programs' names and the window's title.
cp "$source_dir/CMakeLists.txt" "$tree/"
cp "$source_dir/src/core/window.h" "$tree/src/core/"
for program in vistal vistal_colormat; do
    cat >"$tree/build/$program" <<EOF
#!/bin/sh
echo "$program \${DISPLAY:+on a display}"
for argument in "\$@"; do echo "<\$argument>"; done
exit 3
EOF
    chmod +x "$tree/build/$program"
done
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/cmake"
in_tree() { env PATH="$scratch/bin:$PATH" MISSING_PACKAGES="" "$@" 2>&1; }
# What the viewer printed and the status of the run: the viewer's, with the lines given.
expect_passed() {
    printed=$1 status=$2
    shift 2
    [ "$status" -eq 3 ] || fail "run-viewer.sh exits with $status, not the viewer's 3: $printed"
    for line in "$@"; do
        echo "$printed" | grep -qxF -- "$line" || fail "run-viewer.sh: no line '$line' in: $printed"
    done
}
report=$(in_tree env -u DISPLAY "$tree/scripts/run-viewer.sh" vistal_colormat -geometry 640x480 "a b")
status=$?
expect_passed "$(cat "$tree/out/vistal_colormat-console.txt" 2>&1)" "$status" \
    "vistal_colormat on a display" "<-geometry>" "<640x480>" "<a b>"
echo "$report" | grep -q "ended by itself under Xvfb, with status 3" ||
    fail "run-viewer.sh without a display does not say that the viewer ended: $report"
report=$(in_tree "$source_dir/tests/support/with_x_server.sh" "$tree/scripts/run-viewer.sh" \
    -geometry 640x480)
expect_passed "$report" $? "vistal on a display" "<-geometry>" "<640x480>"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "Configuring works without GoogleTest; run-viewer.sh explains itself and passes options on; the set-up asks only for what it needs."
