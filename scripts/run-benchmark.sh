#!/bin/sh
# Builds the benchmarks (Release) and runs them on the real GL stack under an Xvfb server of its
# own: the frame cost of every catalogue entry against its bare GL work and the resident memory
# over long runs, for both programs, then start-up, processor time at rest and pacing of the
# programs as processes, the idle loop's processor time and answer to keys while an animation is
# paced, and what the overlay costs; then the web pages' frames beside the Linux program's on
# softpipe, their size and their start. Each part ends with a table of its figures and bounds; the
# script fails when a bound is not met. Run it on an otherwise idle machine: it takes eleven to
# fifteen minutes.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build build-bench -j"$(nproc)"

status=0
for benchmark in frame_benchmark_vistal frame_benchmark_colormat program_benchmark \
    idle_benchmark; do
    LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe \
        tests/support/with_x_server.sh "build-bench/bench/$benchmark" "$@" || status=1
done
# The web pages beside the Linux program on softpipe (bench/web_benchmark.mjs).
scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --silent)
tests/support/with_x_server.sh node bench/web_benchmark.mjs build-web \
    build-bench/bench/frame_benchmark_vistal || status=1
exit $status
