#!/bin/sh
# Installs the Debian packages of the named groups where they are missing; with no group, all of
# them (what building, testing, benchmarking and the gallery need).
#   build     compiling and running the viewers: the compiler, CMake, make, GL, GLU, freeglut,
#             Xlib (the frame loop waits on the X connection) and libpng (saved pictures)
#   headless  running a viewer without a display (scripts/run-viewer.sh): Xvfb, xwininfo, import
#   windows   cross-building the Windows programs (scripts/build-windows.sh): mingw-w64, CMake,
#             dpkg-source (the libraries' sources as Debian patches them), ImageMagick (the icon)
#   web       building the web pages (scripts/build-web.sh): Emscripten, meson, ninja, bison,
#             flex, Python's mako and pkg-config (Mesa's build), dpkg-source and patch
#   test      the rest of the test command: GoogleTest and Google Benchmark, the XTest headers,
#             the formatting, lint, leak, packaging and input tools, the extra compilers,
#             clang's libFuzzer, Weston with XWayland (the Wayland desktop the programs are tested
#             on), the Windows build with what runs and unpacks it here (mingw-w64, Wine, openbox,
#             unzip), and
#             Chromium with npm for the web pages' tests
# Without root it names the missing packages of those groups and stops; other groups are not
# looked at, so nothing that is not needed stops it.
# Usage: scripts/install-deps.sh [build|headless|windows|web|test]...
set -eu

BUILD="g++ cmake make freeglut3-dev libglu1-mesa-dev libgl1-mesa-dev libx11-dev libpng-dev"
HEADLESS="xvfb x11-utils imagemagick"
TEST="libxtst-dev libgtest-dev libbenchmark-dev xdotool clang-format clang-tidy
valgrind dpkg-dev file groff-base desktop-file-utils lintian appstream g++-11 clang-14
libclang-rt-14-dev optipng weston xwayland mingw-w64 wine wine64 openbox unzip chromium"
WINDOWS="mingw-w64 cmake make dpkg-dev imagemagick"
WEB="emscripten meson ninja-build bison flex python3-mako pkg-config cmake make dpkg-dev patch"
# Node's own packaging may carry npm; Debian's is a package of its own.
command -v npm >/dev/null 2>&1 || TEST="$TEST npm"

[ $# -eq 0 ] && set -- build headless test web
packages=""
for group in "$@"; do
    case $group in
    build) packages="$packages $BUILD" ;;
    headless) packages="$packages $HEADLESS" ;;
    windows) packages="$packages $WINDOWS" ;;
    web) packages="$packages $WEB" ;;
    test) packages="$packages $TEST" ;;
    *)
        echo "install-deps.sh: unknown group '$group' (build, headless, windows, web, test)" >&2
        exit 2
        ;;
    esac
done

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing="$missing $package"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing" >&2
    echo "Install them as root: apt-get install$missing" >&2
    exit 1
fi
echo "Installing:$missing"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
