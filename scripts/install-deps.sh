#!/bin/sh
# Installs what building, running and testing the viewers needs, where it is missing (Debian).
set -eu
PACKAGES="g++ cmake make pkg-config freeglut3-dev libglu1-mesa-dev libgl1-mesa-dev libx11-dev
libxtst-dev libgtest-dev libbenchmark-dev xvfb xauth x11-utils imagemagick clang-format valgrind
dpkg-dev file groff-base desktop-file-utils xdotool clang-tidy"

missing=""
for package in $PACKAGES; do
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
