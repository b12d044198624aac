# Source releases of libraries as Debian carries them, for the builds that compile them for
# another system (scripts/build-windows.sh, scripts/build-web.sh). Sourced, not run: the caller
# sets `deps` (where the private apt state, the downloads, the unpacked sources and the logs go)
# and `script` (its own name, for messages) first.
#
# The sources come with apt-get source from this machine's own archive (whose signatures apt
# checks) into a private apt state, so that the system's configuration is left as it is; each
# upstream tarball is then checked against the signed .dsc and against the sum the caller pins.

# The source packages both builds take and the SHA-256 of their upstream tarballs, which the
# signed .dsc lists too.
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
# and checks the tarball against the .dsc and against the sum the caller expects.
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
            echo "$script: apt-get source $package reported an error; checking what arrived"
    fi
    dsc=$(dsc_of "$package")
    [ -f "$dsc" ] || {
        echo "$script: the .dsc of $package did not arrive" >&2
        exit 1
    }
    [ -f "$downloads/$tarball" ] || {
        echo "$script: $tarball did not arrive" >&2
        exit 1
    }
    actual=$(sha256sum "$downloads/$tarball" | cut -d' ' -f1)
    if [ "$actual" != "$(dsc_sum "$dsc" "$tarball")" ] || [ "$actual" != "$expected" ]; then
        echo "$script: $tarball has SHA-256 $actual, not $expected as its .dsc says" >&2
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
        echo "$script: failed: $*; the whole log is $log" >&2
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

# libpng's static library alone, against the zlib in $prefix, with the CMake toolchain file given:
# no shared library, tools or tests.
build_libpng() {
    toolchain=$1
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
}

# The licence stands at the top of GLU's sources; its header carries it whole.
write_glu_licence() {
    sed -n '2,/^ \*\//s/^ \*\{0,1\} \{0,1\}//p' "$1/include/GL/glu.h" | sed '$d' >"$2"
}
