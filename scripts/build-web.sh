#!/bin/sh
# Builds both programs as web pages: build-web/vistal.html and build-web/vistal_colormat.html, each
# one file that works opened from disk or from any static web server, and
# build-web/vistal-<version>-web.zip with both and the licences they owe.
#
# The pages draw with Mesa's own OpenGL (OSMesa on softpipe, no LLVM, no threads), compiled to
# WebAssembly by Debian's Emscripten with Mesa's GLU, freeglut's shapes and fonts, zlib and libpng.
# Their sources are Debian's, fetched and checked by scripts/debian-sources.sh; Mesa's changes for
# Emscripten are patches/mesa-22.3.6-emscripten.patch, and what freeglut's shapes take from the
# rest of freeglut is patches/freeglut-shapes/. The sources and the libraries built from them are
# kept in build-web/deps/ (VISTAL_WEB_DEPS names another place), each library marked with the
# sums of what it was built from: a second run fetches and builds nothing of them again, and a
# changed source or patch rebuilds only what it goes into. The programs are built in
# build-web/programs/.
#
# Usage: scripts/build-web.sh (VISTAL_WERROR=ON makes warnings errors, as the test command does)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
out=$root/build-web
deps=${VISTAL_WEB_DEPS:-$out/deps}
prefix=$deps/prefix
jobs=$(nproc)

MESA_PACKAGE=mesa=22.3.6-1+deb12u2
MESA_TARBALL=mesa_22.3.6.orig.tar.gz
MESA_SHA256=737cb8e5d380ce1a0ad01fb8b74db7f27303435c353e753d2302e8cf3927bad2
MESA_PATCH=$root/patches/mesa-22.3.6-emscripten.patch
SHAPES=$root/patches/freeglut-shapes

scripts/install-deps.sh web

script=build-web.sh
. scripts/debian-sources.sh
. scripts/common.sh

# emcc's optimiser is JavaScript that needs Debian's Node modules; Mesa's generators need Debian's
# Python (with mako), wherever another python3 comes first on PATH.
export NODE_PATH=/usr/share/nodejs
PATH=/usr/bin:$PATH
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# True when NAME was built from exactly these inputs (their sums); otherwise clears its mark.
built_from() {
    mark=$prefix/.$1-built
    shift
    key=$(printf '%s\n' "$@")
    [ -f "$mark" ] && [ "$(cat "$mark")" = "$key" ] && return 0
    rm -f "$mark"
    return 1
}

mark_built() {
    mark=$prefix/.$1-built
    shift
    printf '%s\n' "$@" >"$mark"
}

sum_of() {
    cat "$@" | sha256sum | cut -d' ' -f1
}

# meson's description of Emscripten as the host; pkg-config finds only what this build installed.
write_cross_file() {
    mkdir -p "$deps/build"
    cat >"$deps/build/emscripten.cross" <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
strip = 'emstrip'
pkgconfig = 'pkg-config'

[properties]
pkg_config_libdir = '$prefix/lib/pkgconfig'

[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
}

# OSMesa on softpipe as one static library, and the GL headers. Only its target is built: none of
# Mesa's tools, tests or other drivers.
build_mesa() {
    patch_sum=$(sum_of "$MESA_PATCH")
    built_from mesa "$MESA_SHA256" "$patch_sum" && return
    fetch_source "$MESA_PACKAGE" "$MESA_TARBALL" "$MESA_SHA256"
    log=$deps/mesa-build.log
    rm -f "$log"
    unpack mesa "$MESA_PACKAGE" "$MESA_TARBALL"
    logged "$log" patch -d "$deps/src/mesa" -p1 -i "$MESA_PATCH"
    rm -rf "$deps/build/mesa"
    logged "$log" meson setup "$deps/build/mesa" "$deps/src/mesa" \
        --cross-file "$deps/build/emscripten.cross" --buildtype=release -Db_ndebug=true \
        -Ddefault_library=static -Dplatforms= -Dgallium-drivers=swrast -Dvulkan-drivers= \
        -Dosmesa=true -Dllvm=disabled -Ddraw-use-llvm=false -Dglx=disabled -Degl=disabled \
        -Dgbm=disabled -Ddri3=disabled -Dgles1=disabled -Dgles2=disabled -Dshared-glapi=disabled \
        -Dshader-cache=disabled -Dzlib=disabled -Dzstd=disabled -Dvalgrind=disabled \
        -Dlibunwind=disabled -Dlmsensors=disabled -Dbuild-tests=false -Dgallium-vdpau=disabled \
        -Dgallium-va=disabled -Dgallium-xa=disabled -Dgallium-omx=disabled -Dgallium-nine=false \
        -Dgallium-opencl=disabled -Dselinux=false -Dglvnd=false -Dsse2=false -Dperfetto=false \
        -Dtools= -Dvideo-codecs=
    logged "$log" ninja -C "$deps/build/mesa" -j"$jobs" src/gallium/targets/osmesa/libOSMesa.a
    mkdir -p "$prefix/lib/pkgconfig" "$prefix/include/GL" "$prefix/include/KHR"
    cp "$deps/build/mesa/src/gallium/targets/osmesa/libOSMesa.a" "$prefix/lib/"
    for header in gl.h glext.h osmesa.h; do
        cp "$deps/src/mesa/include/GL/$header" "$prefix/include/GL/"
    done
    cp "$deps/src/mesa/include/KHR/khrplatform.h" "$prefix/include/KHR/"
    sed "s|^prefix=.*|prefix=$prefix|" "$deps/build/mesa/meson-private/osmesa.pc" \
        >"$prefix/lib/pkgconfig/osmesa.pc"
    cp "$deps/src/mesa/debian/copyright" "$prefix/COPYRIGHT-Mesa.txt"
    mark_built mesa "$MESA_SHA256" "$patch_sum"
}

# Mesa's GLU, static, against that OSMesa.
build_glu() {
    built_from glu "$GLU_SHA256" "$MESA_SHA256" && return
    fetch_source "$GLU_PACKAGE" "$GLU_TARBALL" "$GLU_SHA256"
    log=$deps/glu-build.log
    rm -f "$log"
    unpack glu "$GLU_PACKAGE" "$GLU_TARBALL"
    rm -rf "$deps/build/glu"
    logged "$log" meson setup "$deps/build/glu" "$deps/src/glu" \
        --cross-file "$deps/build/emscripten.cross" --buildtype=release -Db_ndebug=true \
        -Ddefault_library=static -Dgl_provider=osmesa --prefix="$prefix"
    logged "$log" ninja -C "$deps/build/glu" -j"$jobs" install
    write_glu_licence "$deps/src/glu" "$prefix/LICENSE-GLU.txt"
    mark_built glu "$GLU_SHA256" "$MESA_SHA256"
}

# freeglut's teapot, shapes and fonts alone, with the stand-ins for the rest of freeglut in
# patches/freeglut-shapes/, and freeglut's headers: Emscripten's GLUT serves for the rest.
build_freeglut_shapes() {
    stand_in_sum=$(sum_of "$SHAPES"/*)
    built_from freeglut "$FREEGLUT_SHA256" "$stand_in_sum" && return
    fetch_source "$FREEGLUT_PACKAGE" "$FREEGLUT_TARBALL" "$FREEGLUT_SHA256"
    log=$deps/freeglut-build.log
    rm -f "$log"
    unpack freeglut "$FREEGLUT_PACKAGE" "$FREEGLUT_TARBALL"
    build=$deps/build/freeglut
    rm -rf "$build"
    mkdir -p "$build/x11" "$prefix/include/GL" "$prefix/lib"
    # Its own sources beside the stand-in header, which they then include instead of freeglut's.
    for file in fg_geometry.c fg_teapot.c fg_teapot_data.h fg_font.c fg_font_data.c \
        fg_stroke_roman.c fg_stroke_mono_roman.c fg_gl2.h; do
        cp "$deps/src/freeglut/src/$file" "$build/"
    done
    cp "$deps/src/freeglut/src/x11/fg_glutfont_definitions_x11.c" "$build/x11/"
    cp "$SHAPES"/* "$build/"
    cp "$deps/src/freeglut/include/GL/"*.h "$prefix/include/GL/"
    for source in "$build"/*.c "$build"/x11/*.c; do
        logged "$log" emcc -O3 -DNDEBUG -c -I"$prefix/include" "$source" -o "${source%.c}.o"
    done
    rm -f "$prefix/lib/libfreeglut-shapes.a"
    logged "$log" emar rcs "$prefix/lib/libfreeglut-shapes.a" "$build"/*.o "$build"/x11/*.o
    cp "$deps/src/freeglut/COPYING" "$prefix/COPYING-freeglut.txt"
    mark_built freeglut "$FREEGLUT_SHA256" "$stand_in_sum"
}

# zlib's static library alone, by its own configure (its CMake wants Windows' resource file
# for the shared library it would build too).
build_web_zlib() {
    built_from zlib "$ZLIB_SHA256" && return
    fetch_source "$ZLIB_PACKAGE" "$ZLIB_TARBALL" "$ZLIB_SHA256"
    log=$deps/zlib-build.log
    rm -f "$log"
    unpack zlib "$ZLIB_PACKAGE" "$ZLIB_TARBALL"
    (
        cd "$deps/src/zlib"
        logged "$log" emconfigure ./configure --static --prefix="$prefix"
        logged "$log" emmake make -j"$jobs" libz.a
    )
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$deps/src/zlib/libz.a" "$prefix/lib/"
    cp "$deps/src/zlib/zlib.h" "$deps/src/zlib/zconf.h" "$prefix/include/"
    cp "$deps/src/zlib/LICENSE" "$prefix/LICENSE-zlib.txt"
    mark_built zlib "$ZLIB_SHA256"
}

build_web_png() {
    built_from png "$PNG_SHA256" "$ZLIB_SHA256" && return
    build_libpng "$emscripten_toolchain"
    mark_built png "$PNG_SHA256" "$ZLIB_SHA256"
}

mkdir -p "$prefix"
write_cross_file
build_mesa
build_glu
build_freeglut_shapes
build_web_zlib
build_web_png

emcmake cmake -S . -B "$out/programs" -DCMAKE_BUILD_TYPE=Release \
    -DVISTAL_WERROR="${VISTAL_WERROR:-OFF}" -DVISTAL_TESTS=OFF -DVISTAL_WEB_PREFIX="$prefix" \
    -DGLUT_INCLUDE_DIR="$prefix/include" -DGLUT_glut_LIBRARY="$prefix/lib/libfreeglut-shapes.a" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" >/dev/null
cmake --build "$out/programs" -j"$jobs" --target viewer_programs

# The pages, and the ZIP of both with the licences of all that is linked into them: the project,
# Mesa, GLU, freeglut, libpng, zlib, and Emscripten's run-time (its C and C++ libraries and its
# JavaScript).
version=$(sed -n 's/^project(vistal VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip_name=vistal-$version-web
rm -rf "$out/$zip_name" "$out/$zip_name.zip"
mkdir -p "$out/$zip_name"
pages=""
for program in $(program_names); do
    cp "$out/programs/$program.html" "$out/"
    cp "$out/programs/$program.html" "$out/$zip_name/"
    pages="$pages $out/$program.html"
done
cp LICENSE "$out/$zip_name/LICENSE.txt"
cp "$prefix"/COPYRIGHT-*.txt "$prefix"/COPYING-*.txt "$prefix"/LICENSE-*.txt "$out/$zip_name/"
cp /usr/share/doc/emscripten/copyright "$out/$zip_name/COPYRIGHT-Emscripten.txt"
(cd "$out" && cmake -E tar cf "$zip_name.zip" --format=zip "$zip_name")
rm -rf "${out:?}/$zip_name"
ls $pages "$out/$zip_name.zip"
