#!/bin/sh
# The Debian package as a user gets it: CPack builds the .deb from the build tree, lintian checks
# it, dpkg-deb unpacks it into a scratch root, its contents and control fields are checked, and
# both unpacked programs are run on an X server of their own to their first frame.
# Usage: deb_package_test.sh BUILD_DIR WITH_X_SERVER PROGRAM...
set -u
build_dir=$1
with_x_server=$2
shift 2
programs="$*"
[ -n "$programs" ] || { echo "deb_package_test.sh: no program named" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source_top=$source_dir
. "$source_dir/scripts/common.sh"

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
version=$(dpkg-deb -f "$deb" Version)

# Debian's package checker: any error or warning fails. No tag is overridden; where one is ever
# needed, its override says why.
if ! command -v lintian >/dev/null; then
    fail "lintian is not installed (scripts/install-deps.sh installs it)"
elif ! lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1; then
    grep -v 'running with root privileges' "$scratch/lintian.log"
    fail "lintian reports errors or warnings"
fi

# Control fields. Depends comes from dpkg-shlibdeps: the GL (GLVND's libOpenGL or libGL), GLU,
# freeglut and libpng run-time packages must all be named.
[ "$(dpkg-deb -f "$deb" Package)" = vistal ] || fail "package name is not vistal"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "architecture is not $(dpkg --print-architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pattern in '(^|[ ,|])(libopengl0|libgl1)([ ,(|]|$)' '(^|[ ,|])libglu1' '(^|[ ,|])libglut3' \
    '(^|[ ,|])libpng16-16'; do
    echo "$depends" | grep -Eq "$pattern" || fail "Depends names nothing that matches $pattern"
done

# Contents.
for program in $programs; do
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

    id=org.example.$program
    entry="$root/usr/share/applications/$id.desktop"
    if [ -f "$entry" ]; then
        problems=$(desktop-file-validate "$entry" 2>&1 | grep -E 'error|warning')
        [ -z "$problems" ] || fail "desktop entry of $program: $problems"
        grep -qx "Exec=$program" "$entry" || fail "$id.desktop does not run $program"
        grep -qx "Terminal=true" "$entry" || fail "$id.desktop does not start a terminal"
        for category in Education Graphics; do
            grep -Eq "^Categories=(.*;)?$category;" "$entry" || fail "$id.desktop lacks $category"
        done
        icon=$(sed -n 's/^Icon=//p' "$entry")
        [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
            fail "$id.desktop names icon '$icon', which the package does not hold"
    else
        fail "usr/share/applications/$id.desktop missing"
    fi

    metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    if [ -f "$metainfo" ]; then
        problems=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
            fail "AppStream metadata of $program: $problems"
        grep -q "<binary>$program</binary>" "$metainfo" || fail "$id.metainfo.xml does not name $program"
        grep -q "<release version=\"$version\"" "$metainfo" ||
            fail "$id.metainfo.xml lists no release $version"
    else
        fail "usr/share/metainfo/$id.metainfo.xml missing"
    fi
done
# The tree as a whole: each metainfo file's launchable names a desktop entry that is installed.
problems=$(appstreamcli validate-tree --no-net --strict "$root" 2>&1) ||
    fail "AppStream metadata and desktop entries do not agree: $problems"

# The licence, and the copyright file and changelog in Debian's formats.
doc="$root/usr/share/doc/vistal"
cmp -s "$source_dir/LICENSE" "$doc/LICENSE" || fail "usr/share/doc/vistal/LICENSE is not LICENSE"
# The copyright file's licence paragraph, unindented, is the text after LICENSE's copyright line.
sed -n '/^License: Expat$/,$p' "$doc/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' \
    >"$scratch/licence-in-copyright"
sed '1,/^Copyright /d' "$source_dir/LICENSE" | sed '/./,$!d' >"$scratch/licence-text"
cmp -s "$scratch/licence-text" "$scratch/licence-in-copyright" ||
    fail "the licence in usr/share/doc/vistal/copyright is not the text of LICENSE"
if gzip -dc "$doc/changelog.gz" >"$scratch/changelog" 2>/dev/null; then
    [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] ||
        fail "the changelog's newest entry is not version $version"
else
    fail "usr/share/doc/vistal/changelog.gz missing or not compressed"
fi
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
    program=$1 console=$2 shot=$3 source_top=$4
    . "$source_top/scripts/common.sh"
    "$program" >"$console" 2>&1 &
    viewer=$!
    status=1
    pixel() { convert "$shot" -crop "1x1+$1+$2" +repage -depth 8 rgb:- | od -An -tu1 | tr -s " "; }
    drawn() {
        grep -qx "reshape: 480x360" "$console" || return 1
        info=$(xwininfo -name "$(window_title)" 2>/dev/null) || return 1
        window=$(echo "$info" | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")
        size=$(echo "$info" | sed -n "s/.*Width: \([0-9]*\)/\1/p;s/.*Height: \([0-9]*\)/\1/p" | paste -sd x)
        [ "$size" = 480x360 ] || return 1
        import -window "$window" "$shot" 2>/dev/null || return 1
        [ "$(pixel 5 5)" = " 230 230 230" ] && [ "$(pixel 240 180)" != " 230 230 230" ] || return 1
        status=0
    }
    drawn_or_ended() { sleep 0.1; ! kill -0 "$viewer" 2>/dev/null || drawn; }
    wait_until 100 0 drawn_or_ended
    kill "$viewer" 2>/dev/null
    exit $status
'
for program in $programs; do
    [ -x "$root/usr/bin/$program" ] || continue
    if ! "$with_x_server" sh -c "$first_frame" first_frame "$root/usr/bin/$program" \
        "$scratch/$program.console" "$scratch/$program.png" "$source_dir"; then
        echo "--- console of the unpacked $program:"
        cat "$scratch/$program.console"
        fail "the unpacked $program did not reach its first frame within 10 seconds"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "lintian accepts the package; it holds both programs, their man pages, desktop entries and"
echo "AppStream metadata, the icon, the licence, copyright file and changelog; both programs run."
