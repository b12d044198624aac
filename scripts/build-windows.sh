#!/bin/sh
# Cross-builds both programs for 64-bit Windows and packs build-windows/vistal-<version>-win64.zip.
#
# freeglut, Mesa's GLU, zlib and libpng are built for Windows from their source releases as Debian
# carries them, fetched and checked by scripts/debian-sources.sh. The sources and the libraries
# built from them are kept in build-windows/deps/ (VISTAL_WINDOWS_DEPS names another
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

scripts/install-deps.sh windows

script=build-windows.sh
. scripts/debian-sources.sh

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
    write_glu_licence "$deps/src/glu" "$prefix/LICENSE-GLU.txt"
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

# libpng's static library alone, against that zlib (scripts/debian-sources.sh).
build_png() {
    [ -f "$prefix/.png-built" ] && return
    build_libpng "$toolchain"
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
