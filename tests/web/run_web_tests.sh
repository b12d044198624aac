#!/bin/sh
# Runs the web pages' tests (tests/web/*.test.mjs) with Node's test runner on the X server this
# runs under (tests/support/with_x_server.sh), where the Linux programs they are held to draw with
# softpipe. One file at a time: they share the server's pointer and keyboard focus.
# Usage: tests/web/run_web_tests.sh WEB_BUILD LINUX_BUILD (build-web and build-tests, say)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
web_build=$(cd "$1" && pwd)
linux_build=$(cd "$2" && pwd)
# playwright-core as package-lock.json pins it; it downloads no browser of its own.
(cd "$here" && npm ci --no-audit --no-fund --silent)
source_top=$here/../..
. "$source_top/scripts/common.sh"
VISTAL_WEB_BUILD=$web_build VISTAL_LINUX_BUILD=$linux_build VISTAL_PROGRAMS=$(program_names) \
    exec node --test --test-concurrency=1 "$here"/*.test.mjs
