#!/bin/sh
# Installs what is missing, builds with warnings as errors (once plainly with the benchmarks, once
# with the sanitizers, and the programs alone with g++ 11 and clang 14) and runs the whole suite
# on the real GL stack (Mesa, GLU, freeglut) under an Xvfb server of its own; then cross-builds
# the Windows programs and runs their tests under Wine, and builds the web pages and runs their
# tests in Chromium.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Each stage says when it ends, counted from the start, so that a slow run shows where it went.
started=$(date +%s)
stage_done() {
    echo "== $1: done at $(($(date +%s) - started)) s"
}

scripts/install-deps.sh

# Every C++ source stays as clang-format writes it (.clang-format); a file that does not is named.
for dir in src tests bench; do [ -d "$dir" ] && find "$dir" -name '*.cpp' -o -name '*.h'; done |
    sort | xargs clang-format --dry-run --Werror
echo "Formatting: all sources as clang-format writes them."
stage_done "installing and formatting"

# Each build is a preset of CMakePresets.json, in build-<preset>/, with warnings as errors. The plain
# build holds the benchmarks too: they share the tests' support code, and building them here keeps
# them building (scripts/run-benchmark.sh runs them). The sanitizer build is also the one with the
# portable window system and the POSIX file calls, the code a macOS build takes: so the suite meets
# that code on every run, without a build of its own.
for preset in tests tests-asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build "build-$preset" -j"$jobs"
done

# The programs and their library, warning-free, with the other compilers a lab may have: g++ 11
# (Ubuntu 22.04's) and clang 14. Building is the check; the suite runs on the builds above. clang
# also builds the -geometry parser's fuzzer (libFuzzer is clang's), run below.
for preset in gcc11 clang14; do
    cmake --preset "$preset" >/dev/null
    cmake --build "build-$preset" -j"$jobs" --target viewer_programs
done
cmake --build build-clang14 -j"$jobs" --target geometry_fuzzer
stage_done "the builds"

# The suite runs twice, on both of Mesa's software rasterisers so that no test is tuned to one:
# the normal build (with the valgrind leak check) on llvmpipe, the build with AddressSanitizer and
# UndefinedBehaviorSanitizer (and the portable platform code) on softpipe. softpipe still compiles
# vertex processing with LLVM unless DRAW_USE_LLVM=0, and LLVM 15 crashes there on the feedback
# render mode (it spins without the sanitizers), so it runs without.
#
# The soaks (label soak) spend most of their minute waiting for their own random input, each on an
# X server of its own: they run all at once beside the rest of the plain build's suite, instead of
# holding its slots for minutes after everything else has ended. Their report follows the suite's.
# Both ctest runs read the tests each binary lists, which ctest asks the binaries for (under X)
# when they are newer than their lists: asked once first, so that the two never write a list at
# once.
status=0
tests/support/with_x_server.sh ctest --test-dir build-tests -N >/dev/null || status=1
soak_log=build-tests/soak-tests.log
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe tests/support/with_x_server.sh \
    ctest --test-dir build-tests -L soak -j8 --output-on-failure >"$soak_log" 2>&1 &
soaks=$!
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe tests/support/with_x_server.sh \
    ctest --test-dir build-tests -LE soak -j"$jobs" --output-on-failure || status=1
soak_status=0
wait "$soaks" || soak_status=1
cat "$soak_log"
[ "$soak_status" -eq 0 ] || status=1
stage_done "the suite on llvmpipe"
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=softpipe DRAW_USE_LLVM=0 \
    tests/support/with_x_server.sh ctest --test-dir build-tests-asan -j"$jobs" --output-on-failure ||
    status=1
stage_done "the sanitized suite on softpipe"
# The fuzzer holds the -geometry parser against Xlib's for a bounded time (VISTAL_FUZZ_SECONDS).
ctest --test-dir build-clang14 --output-on-failure || status=1
stage_done "the fuzzer"

# The Windows programs, cross-built with mingw-w64 (warnings as errors here too) and run under Wine
# beside the Linux ones on llvmpipe, with a window manager (tests/windows/run_wine_tests.sh); its
# ZIP's files and the programs' resources are checked first (tests/windows/windows_zip_test.sh).
# The Windows-only sources of src/platform/ go through clang-tidy as that build compiles them.
if VISTAL_WERROR=ON scripts/build-windows.sh; then
    tests/lint/clang_tidy_test.sh "$(pwd)" build-windows/programs "$jobs" \
        x86_64-w64-mingw32-g++-posix src/platform || status=1
    tests/windows/windows_zip_test.sh build-windows/vistal-*-win64.zip || status=1
    LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe tests/support/with_x_server.sh \
        tests/windows/run_wine_tests.sh build-tests/tests/wine_e2e_tests build-windows/programs ||
        status=1
else
    status=1
fi
stage_done "the Windows build and its tests"

# The web pages, built with Emscripten from Debian's sources (warnings as errors here too), in
# Debian's headless Chromium with real input, against the Linux programs drawing with softpipe
# on an Xvfb of their own (tests/web/run_web_tests.sh).
if VISTAL_WERROR=ON scripts/build-web.sh; then
    tests/support/with_x_server.sh tests/web/run_web_tests.sh build-web build-tests || status=1
else
    status=1
fi
stage_done "the web build and its tests"
exit $status
