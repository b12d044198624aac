#!/bin/sh
# Cross-builds both programs for 64-bit Windows and packs build-windows/vistal-<version>-win64.zip.
#
# freeglut, Mesa's GLU, zlib and libpng are built for Windows from their source releases as Debian
# carries them, fetched with apt-get source from this machine's own archive (whose signatures apt
# checks) into a private apt state, so that the system's configuration is left as it is. The sources and the
# libraries built from them are kept in build-windows/deps/ (VISTAL_WINDOWS_DEPS names another
# place): a second run fetches and builds nothing of them again, and removing the folder starts
# afresh. The programs are built in build-windows/programs/ and link everything statically.
#
# Usage: scripts/build-windows.sh (VISTAL_WERROR=ON makes warnings errors, as the test command does)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
out=$root/build-windows
deps=${VISTAL_WINDOWS_DEPS:-$out/deps}
prefix=$deps/prefix
jobs=$(nproc)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
triplet=x86_64-w64-mingw32

# The source packages and the SHA-256 of their upstream tarballs, which the signed .dsc lists too.
FREEGLUT_PACKAGE=freeglut=3.4.0-1
FREEGLUT_TARBALL=freeglut_3.4.0.orig.tar.gz
FREEGLUT_SHA256=3c0bcb915d9b180a97edaebd011b7a1de54583a838644dcd42bb0ea0c6f3eaec
GLU_PACKAGE=libglu=9.0.2-1.1
GLU_TARBALL=libglu_9.0.2.orig.tar.gz
GLU_SHA256=24effdfb952453cc00e275e1c82ca9787506aba0282145fff054498e60e19a65
ZLIB_PACKAGE=zlib=1:1.2.13.dfsg-1
ZLIB_TARBALL=zlib_1.2.13.dfsg.orig.tar.bz2
ZLIB_SHA256=71feb7947e3c00ef125f83b79a4e529bde31171e5babe48b391f06758d1ab0a1
PNG_PACKAGE=libpng1.6=1.6.39-2+deb12u5
PNG_TARBALL=libpng1.6_1.6.39.orig.tar.gz
PNG_SHA256=a00e9d2f2f664186e4202db9299397f851aea71b36a35e74910b8820e380d441

scripts/install-deps.sh windows

# This machine's package sources, as source archives: every deb822 stanza and one-line entry of
# its apt configuration with the type changed to deb-src.
write_source_lists() {
    mkdir -p "$deps/apt/sources" "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial"
    rm -f "$deps/apt/sources/"*
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" >"$deps/apt/sources/$(basename "$file")"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$deps/apt/sources/system.list"
    done
}

apt_private() {
    apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$deps/apt/sources" \
        -o Dir::State::Lists="$deps/apt/lists" -o Dir::Cache="$deps/apt/cache" "$@"
}

# The SHA-256 that a .dsc lists for one of its files.
dsc_sum() {
    awk -v file="$2" '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 }
        on && $3 == file { print $1 }' "$1"
}

# The .dsc of NAME=VERSION; its file name leaves out the version's epoch.
dsc_of() {
    version=${1#*=}
    echo "$deps/downloads/${1%%=*}_${version#*:}.dsc"
}

# Fetches a source package's .dsc and upstream tarball into deps/downloads unless they are there,
# and checks the tarball against the .dsc and against the sum this script expects.
fetch_source() {
    package=$1 tarball=$2 expected=$3
    downloads=$deps/downloads
    mkdir -p "$downloads"
    if [ ! -f "$downloads/$tarball" ]; then
        [ -f "$deps/apt/lists/.updated" ] || {
            write_source_lists
            apt_private update -qq
            touch "$deps/apt/lists/.updated"
        }
        # apt downloads as its own unprivileged user where it can write.
        [ "$(id -u)" -ne 0 ] || ! id _apt >/dev/null 2>&1 || chown _apt "$downloads"
        # Debian's packaging of libglu (its .diff.gz) may be missing from the archive; only the
        # upstream tarball is needed, so apt's verdict is left to the checks below.
        (cd "$downloads" && apt_private source --download-only "$package") ||
            echo "build-windows.sh: apt-get source $package reported an error; checking what arrived"
    fi
    dsc=$(dsc_of "$package")
    [ -f "$dsc" ] || {
        echo "build-windows.sh: the .dsc of $package did not arrive" >&2
        exit 1
    }
    [ -f "$downloads/$tarball" ] || {
        echo "build-windows.sh: $tarball did not arrive" >&2
        exit 1
    }
    actual=$(sha256sum "$downloads/$tarball" | cut -d' ' -f1)
    if [ "$actual" != "$(dsc_sum "$dsc" "$tarball")" ] || [ "$actual" != "$expected" ]; then
        echo "build-windows.sh: $tarball has SHA-256 $actual, not $expected as its .dsc says" >&2
        rm -f "$downloads/$tarball"
        exit 1
    fi
}

# Runs a step of a library's build with its output in a log, shown only when the step fails: the
# libraries' own warnings are theirs, not this project's.
logged() {
    log=$1
    shift
    "$@" >>"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "build-windows.sh: failed: $*; the whole log is $log" >&2
        exit 1
    }
}

# Unpacks a source package into deps/src/NAME: with Debian's changes to it (its fixes, security
# ones among them) where its packaging arrived, as dpkg-source unpacks it, checking every file
# against the .dsc; otherwise (libglu here) the upstream tarball alone.
unpack() {
    name=$1 package=$2 tarball=$3
    rm -rf "$deps/src/$name"
    dsc=$(dsc_of "$package")
    packaging=$(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 }
        on && $3 ~ /\.(debian\.tar\.[a-z0-9]+|diff\.gz)$/ { print $3 }' "$dsc")
    mkdir -p "$deps/src"
    if [ -n "$packaging" ] && [ -f "$deps/downloads/$packaging" ]; then
        # The .dsc's own signature is its maintainer's, whose key is not at hand; apt has checked
        # the .dsc against the archive's signed index.
        logged "$deps/$name-build.log" dpkg-source --no-copy -x "$dsc" "$deps/src/$name"
    else
        mkdir -p "$deps/src/$name"
        tar -xf "$deps/downloads/$tarball" -C "$deps/src/$name" --strip-components=1
    fi
}

# freeglut's static library alone: no shared library, no demos.
build_freeglut() {
    [ -f "$prefix/.freeglut-built" ] && return
    fetch_source "$FREEGLUT_PACKAGE" "$FREEGLUT_TARBALL" "$FREEGLUT_SHA256"
    rm -f "$deps/freeglut-build.log"
    unpack freeglut "$FREEGLUT_PACKAGE" "$FREEGLUT_TARBALL"
    log=$deps/freeglut-build.log
    logged "$log" cmake -S "$deps/src/freeglut" -B "$deps/build/freeglut" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DFREEGLUT_BUILD_SHARED_LIBS=OFF \
        -DFREEGLUT_BUILD_STATIC_LIBS=ON -DFREEGLUT_BUILD_DEMOS=OFF
    logged "$log" cmake --build "$deps/build/freeglut" -j"$jobs"
    logged "$log" cmake --install "$deps/build/freeglut"
    cp "$deps/src/freeglut/COPYING" "$prefix/COPYING-freeglut.txt"
    touch "$prefix/.freeglut-built"
}

# Mesa's GLU as a static library (its build makes nothing else). It needs GL only to link a shared
# library, so GL_LIBS names Windows' opengl32 instead of asking pkg-config. Windows' gl.h stops at
# OpenGL 1.1, and GLU's mipmaps take the packed pixel types of 1.2: a gl.h of the build's own
# adds glext.h, which declares them.
build_glu() {
    [ -f "$prefix/.glu-built" ] && return
    fetch_source "$GLU_PACKAGE" "$GLU_TARBALL" "$GLU_SHA256"
    rm -f "$deps/glu-build.log"
    unpack glu "$GLU_PACKAGE" "$GLU_TARBALL"
    mkdir -p "$deps/build/glu/gl-1.2/GL"
    printf '#include_next <GL/gl.h>\n#include <GL/glext.h>\n' >"$deps/build/glu/gl-1.2/GL/gl.h"
    log=$deps/glu-build.log
    (
        cd "$deps/build/glu"
        logged "$log" "$deps/src/glu/configure" --host=$triplet --prefix="$prefix" \
            --enable-static --disable-shared CC=$triplet-gcc-posix CXX=$triplet-g++-posix \
            GL_CFLAGS="-I$deps/build/glu/gl-1.2" GL_LIBS=-lopengl32
        logged "$log" make -j"$jobs"
        logged "$log" make install
    )
    # The licence stands at the top of GLU's sources; its header carries it whole.
    sed -n '2,/^ \*\//s/^ \*\{0,1\} \{0,1\}//p' "$deps/src/glu/include/GL/glu.h" |
        sed '$d' >"$prefix/LICENSE-GLU.txt"
    touch "$prefix/.glu-built"
}

# zlib's static library alone (its CMake builds the shared one and examples with it otherwise),
# put where the find modules look: libz.a, zlib.h and the zconf.h its build writes.
build_zlib() {
    [ -f "$prefix/.zlib-built" ] && return
    fetch_source "$ZLIB_PACKAGE" "$ZLIB_TARBALL" "$ZLIB_SHA256"
    log=$deps/zlib-build.log
    rm -f "$log"
    unpack zlib "$ZLIB_PACKAGE" "$ZLIB_TARBALL"
    logged "$log" cmake -S "$deps/src/zlib" -B "$deps/build/zlib" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
    logged "$log" cmake --build "$deps/build/zlib" -j"$jobs" --target zlibstatic
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$deps/build/zlib/libzlibstatic.a" "$prefix/lib/libz.a"
    cp "$deps/src/zlib/zlib.h" "$deps/build/zlib/zconf.h" "$prefix/include/"
    cp "$deps/src/zlib/LICENSE" "$prefix/LICENSE-zlib.txt"
    touch "$prefix/.zlib-built"
}

# libpng's static library alone, against that zlib: no shared library, tools or tests.
build_png() {
    [ -f "$prefix/.png-built" ] && return
    fetch_source "$PNG_PACKAGE" "$PNG_TARBALL" "$PNG_SHA256"
    log=$deps/png-build.log
    rm -f "$log"
    unpack png "$PNG_PACKAGE" "$PNG_TARBALL"
    logged "$log" cmake -S "$deps/src/png" -B "$deps/build/png" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
        -DPNG_TESTS=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
    logged "$log" cmake --build "$deps/build/png" -j"$jobs"
    logged "$log" cmake --install "$deps/build/png"
    cp "$deps/src/png/LICENSE" "$prefix/LICENSE-libpng.txt"
    touch "$prefix/.png-built"
}

build_freeglut
# GL/glut.h, which freeglut's install leaves out beside its own headers: the programs that Ctrl+E
# writes include it, as GLUT programs do everywhere.
cp "$deps/src/freeglut/include/GL/glut.h" "$prefix/include/GL/"
build_glu
build_zlib
build_png

cmake -S . -B "$out/programs" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DVISTAL_WERROR="${VISTAL_WERROR:-OFF}" -DVISTAL_TESTS=OFF \
    -DGLUT_INCLUDE_DIR="$prefix/include" \
    -DGLUT_glut_LIBRARY_RELEASE="$prefix/lib/libfreeglut_static.a" \
    -DOPENGL_glu_LIBRARY="$prefix/lib/libGLU.a" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
    -DVISTAL_THIRD_PARTY_LICENSES="$(printf '%s;' "$prefix"/COPYING-*.txt "$prefix"/LICENSE-*.txt)" \
    >/dev/null
cmake --build "$out/programs" -j"$jobs"
(cd "$out/programs" && cpack -B "$out/programs/package" >/dev/null)
rm -f "$out/"vistal-*-win64.zip
mv "$out/programs/package/"vistal-*-win64.zip "$out/"
ls "$out/"vistal-*-win64.zip
