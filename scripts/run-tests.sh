#!/bin/sh
# Installs what is missing, builds with warnings as errors and runs the whole suite on the real
# GL stack (Mesa, GLU, freeglut) under an Xvfb server of its own.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

# Every C++ source stays as clang-format writes it (.clang-format); a file that does not is named.
for dir in src tests bench; do [ -d "$dir" ] && find "$dir" -name '*.cpp' -o -name '*.h'; done |
    sort | xargs clang-format --dry-run --Werror
echo "Formatting: all sources as clang-format writes them."

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTAL_WERROR=ON >/dev/null
cmake --build build-tests -j"$jobs"
tests/support/with_x_server.sh ctest --test-dir build-tests -j"$jobs" --output-on-failure
