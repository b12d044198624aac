#!/bin/sh
# The Debian package as a user gets it: CPack builds the .deb from the build tree, dpkg-deb
# unpacks it into a scratch root, its contents and control fields are checked, and both unpacked
# programs are run on an X server of their own to their first frame.
# Usage: deb_package_test.sh BUILD_DIR WITH_X_SERVER
set -u
build_dir=$1
with_x_server=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack did not build the package"
    exit 1
fi
set -- "$scratch"/out/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    ls -l "$scratch/out"
    echo "FAIL: expected exactly one .deb"
    exit 1
fi
deb=$1
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }

# Control fields. Depends comes from dpkg-shlibdeps: the GL (GLVND's libOpenGL or libGL), GLU and
# freeglut run-time packages must all be named.
[ "$(dpkg-deb -f "$deb" Package)" = vistal ] || fail "package name is not vistal"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "architecture is not $(dpkg --print-architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pattern in '(^|[ ,|])(libopengl0|libgl1)([ ,(|]|$)' '(^|[ ,|])libglu1' '(^|[ ,|])libglut3'; do
    echo "$depends" | grep -Eq "$pattern" || fail "Depends names nothing that matches $pattern"
done

# Contents.
for program in vistal vistal_colormat; do
    binary="$root/usr/bin/$program"
    [ -x "$binary" ] || { fail "usr/bin/$program missing or not executable"; continue; }
    readelf -d "$binary" | grep -Eq 'R(UN)?PATH' && fail "$program carries an RPATH"

    page="$root/usr/share/man/man1/$program.1.gz"
    if [ -f "$page" ]; then
        warnings=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
        [ -z "$warnings" ] || fail "man page of $program: $warnings"
        gzip -dc "$page" | grep -q "^$program \\\\- " || fail "man page of $program has no NAME line"
    else
        fail "usr/share/man/man1/$program.1.gz missing"
    fi

    entry="$root/usr/share/applications/$program.desktop"
    if [ -f "$entry" ]; then
        problems=$(desktop-file-validate "$entry" 2>&1 | grep -E 'error|warning')
        [ -z "$problems" ] || fail "desktop entry of $program: $problems"
        grep -qx "Exec=$program" "$entry" || fail "$program.desktop does not run $program"
        grep -qx "Terminal=true" "$entry" || fail "$program.desktop does not start a terminal"
        for category in Education Graphics; do
            grep -Eq "^Categories=(.*;)?$category;" "$entry" || fail "$program.desktop lacks $category"
        done
        icon=$(sed -n 's/^Icon=//p' "$entry")
        [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
            fail "$program.desktop names icon '$icon', which the package does not hold"
    else
        fail "usr/share/applications/$program.desktop missing"
    fi
done
svg="$root/usr/share/icons/hicolor/scalable/apps/vistal.svg"
[ -f "$svg" ] && { grep -q '<svg' "$svg" || fail "vistal.svg is not an SVG image"; }
png="$root/usr/share/icons/hicolor/48x48/apps/vistal.png"
if [ -f "$png" ]; then
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG 48x48" ] || fail "vistal.png is not a 48x48 PNG"
else
    fail "usr/share/icons/hicolor/48x48/apps/vistal.png missing"
fi

# The unpacked programs, run on the system's libraries, open their window, report its first
# reshape and draw their first frame: the light grey background with the teapot at the centre.
# shellcheck disable=SC2016
first_frame='
    program=$1 console=$2 shot=$3
    "$program" >"$console" 2>&1 &
    viewer=$!
    status=1
    for _ in $(seq 1 100); do
        sleep 0.1
        kill -0 "$viewer" 2>/dev/null || break
        grep -qx "reshape: 480x360" "$console" || continue
        info=$(xwininfo -name "Objetos en Glut" 2>/dev/null) || continue
        window=$(echo "$info" | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")
        size=$(echo "$info" | sed -n "s/.*Width: \([0-9]*\)/\1/p;s/.*Height: \([0-9]*\)/\1/p" | paste -sd x)
        [ "$size" = 480x360 ] || continue
        import -window "$window" "$shot" 2>/dev/null || continue
        pixel() { convert "$shot" -crop "1x1+$1+$2" +repage -depth 8 rgb:- | od -An -tu1 | tr -s " "; }
        [ "$(pixel 5 5)" = " 230 230 230" ] || continue
        [ "$(pixel 240 180)" != " 230 230 230" ] || continue
        status=0
        break
    done
    kill "$viewer" 2>/dev/null
    exit $status
'
for program in vistal vistal_colormat; do
    [ -x "$root/usr/bin/$program" ] || continue
    if ! "$with_x_server" sh -c "$first_frame" first_frame "$root/usr/bin/$program" \
        "$scratch/$program.console" "$scratch/$program.png"; then
        echo "--- console of the unpacked $program:"
        cat "$scratch/$program.console"
        fail "the unpacked $program did not reach its first frame within 10 seconds"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The package holds both programs, their man pages and desktop entries and the icon; both run."
