#!/usr/bin/env bash
# Builds the libraries of the web build with Emscripten from Debian's source packages, the same versions whose
# headers the desktop build uses, and keeps them in the user's cache, one folder for each set of package versions,
# compiler, build flags and recipe. A folder appears in the cache only when whole, and is never rebuilt.
#
#   tools/web_deps.sh           build what is missing and print the folder
#   tools/web_deps.sh --prefix  print the folder only, built or not
set -euo pipefail
shopt -s inherit_errexit

cache=${XDG_CACHE_HOME:-$HOME/.cache}/dumbwaiter/web-deps

# Source packages, each with the binary package whose installed version it must match.
sources=(freetype:libfreetype-dev yaml-cpp:libyaml-cpp-dev box2d:libbox2d-dev
    recastnavigation:librecast-dev sqlite3:libsqlite3-dev imgui:libimgui-dev libstb:libstb-dev)
# Header-only libraries, copied from the installed packages.
headers=(glm:libglm-dev fmt:libfmt-dev spdlog:libspdlog-dev)

# WebAssembly's own exceptions and long jumps, as the game is built: the script-based ones pass every call that
# may throw through the page's script, which was a sixth of the launch. The web preset holds them for both.
web_flags=$(node -p 'JSON.parse(require("fs").readFileSync(process.argv[1])).configurePresets
    .find(preset => preset.name === "web").environment.WEB_FLAGS' "$(dirname "$0")/../CMakePresets.json")
cflags="-O2 -DNDEBUG $web_flags"
# One thread: the page runs from any static host, without shared memory. Extensions the game does not use are left
# out; the rest matches the desktop library.
sqlite_flags="-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_SECURE_DELETE -DSQLITE_USE_URI=1
    -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_ALLOW_ROWID_IN_VIEW
    -DSQLITE_MAX_VARIABLE_NUMBER=250000"
jobs=${WEB_DEPS_JOBS:-8}

installed_version() { # package, field (the version of its source package unless given): the installed one's
    dpkg-query -W -f "\${${2:-source:Version}}" "$1" 2>/dev/null || {
        echo "$1 is not installed; run tools/install_packages.sh" >&2
        exit 1
    }
}

# The compiler, with each package it runs on as dpkg lists them: its clang, LLVM, binaryen and the rest.
compiler_versions() {
    local depends depend package
    echo "emscripten=$(installed_version emscripten Version)"
    IFS=, read -ra depends <<<"$(installed_version emscripten Depends)"
    for depend in "${depends[@]}"; do # the first installed of its alternatives, without version or architecture
        # shellcheck disable=SC2013 # words, not lines
        for package in $(sed -E 's/\([^)]*\)//g; s/:[a-z0-9]+//g; s/\|/ /g' <<<"$depend"); do
            dpkg-query -W -f "$package=\${Version}\n" "$package" 2>/dev/null && break
        done
    done
}

versions=""
for entry in "${sources[@]}" "${headers[@]}"; do
    versions+="${entry%%:*}=$(installed_version "${entry#*:}")"$'\n'
done
versions+=$(compiler_versions)$'\n'
key=$(printf '%s\n%s\n%s\n' "$versions" "$cflags $sqlite_flags" "$(sha256sum <"$0")" | sha256sum | cut -c1-16)
prefix=$cache/$key

if [[ ${1:-} == --prefix ]]; then
    echo "$prefix"
    exit
fi
if [[ -e $prefix/versions.txt ]]; then
    echo "$prefix"
    exit
fi

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [[ -e $prefix/versions.txt ]]; then # another run built it meanwhile
    echo "$prefix"
    exit
fi

as_root() { # command...: runs it as root, through sudo for another user
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Building the web libraries needs root for: $*; ask an administrator to run it" >&2
        return 1
    fi
}

fetch_sources() {
    local wanted=() entry
    for entry in "${sources[@]}"; do
        wanted+=("${entry%%:*}=$(installed_version "${entry#*:}")")
    done
    if ! apt-get source --download-only --print-uris -qq "${wanted[@]}" >/dev/null 2>&1; then
        as_root apt-get update -qq
    fi
    cd "$work"
    apt-get source -qq "${wanted[@]}"
}

source_dir() { # the unpacked tree of a source package
    local dirs=("$work/$1"-[0-9]*/)
    [[ -d ${dirs[0]} ]] || {
        echo "The source package $1 is not unpacked" >&2
        return 1
    }
    echo "${dirs[0]%/}"
}

made() { # files...: fails unless the step has made each of them
    local file
    for file; do
        [[ -s $stage/$file ]] || {
            echo "The step did not make $file" >&2
            return 1
        }
    done
}

cmake_build() { # name, cmake options...
    local name=$1 source
    shift
    source=$(source_dir "$name")
    emcmake cmake -S "$source" -B "$work/build-$name" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$cflags" -DCMAKE_CXX_FLAGS_RELEASE="$cflags" \
        -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$work/build-$name" -j "$jobs"
    cmake --install "$work/build-$name"
}

build_freetype() {
    cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON
    made lib/libfreetype.a include/freetype2/ft2build.h
}

build_yaml() {
    cmake_build yaml-cpp -DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=ON \
        -DYAML_BUILD_SHARED_LIBS=OFF
    made lib/libyaml-cpp.a include/yaml-cpp/yaml.h
}

build_box2d() {
    cmake_build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
    made lib/libbox2d.a include/box2d/box2d.h
}

build_recast() {
    cmake_build recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
        -DRECASTNAVIGATION_EXAMPLES=OFF
    made lib/libRecast.a lib/libDetour.a lib/libDetourCrowd.a include/recastnavigation/Recast.h
}

build_sqlite() {
    local source
    source=$(source_dir sqlite3)
    # The single-file form is generated by the host's compiler and tclsh, as the package's own build does.
    mkdir -p "$work/build-sqlite3"
    cd "$work/build-sqlite3"
    "$source/configure" --disable-tcl --disable-readline
    make -j "$jobs" sqlite3.c >/dev/null
    # shellcheck disable=SC2086
    emcc $cflags $sqlite_flags -c sqlite3.c -o sqlite3.o
    emar rcs "$stage/lib/libsqlite3.a" sqlite3.o
    install -m 644 sqlite3.h "$stage/include/"
    made lib/libsqlite3.a include/sqlite3.h
}

build_stb() { # with the package's own makefile, as Debian builds it
    local source
    source=$(source_dir libstb)
    emmake make -C "$source" -j "$jobs" libstb.a CC=emcc AR=emar CFLAGS="$cflags -fwrapv -include string.h"
    install -m 644 "$source/libstb.a" "$stage/lib/"
    mkdir -p "$stage/include/stb"
    install -m 644 "$source"/*.h "$source/deprecated/stb.h" "$stage/include/stb/"
    install -m 644 -T "$source/stb_vorbis.c" "$stage/include/stb/stb_vorbis.h"
    made lib/libstb.a include/stb/stb_image.h include/stb/stb_vorbis.h
}

build_imgui() { # the package's makefile, without the backends of other platforms
    local source
    source=$(source_dir imgui)
    CPPFLAGS="-I$stage/include -I$stage/include/freetype2" emmake make -C "$source" -j "$jobs" libimgui.a \
        CXX=em++ AR=emar CXXFLAGS="$cflags" LIBS_CPPFLAGS= LIBS_CFLAGS= LIBS_LDFLAGS= MULTIARCH=wasm32 \
        SRCS="imgui.cpp imgui_demo.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp misc/cpp/imgui_stdlib.cpp
            misc/freetype/imgui_freetype.cpp"
    install -m 644 "$source/libimgui.a" "$stage/lib/"
    mkdir -p "$stage/include/imgui"
    install -m 644 "$source"/*.h "$source/misc/cpp/imgui_stdlib.h" "$source/misc/freetype/imgui_freetype.h" \
        "$stage/include/imgui/"
    made lib/libimgui.a include/imgui/imgui.h
}

copy_headers() { # each into a folder of its own, so that a target adds only its own headers
    local entry name
    for entry in "${headers[@]}"; do
        name=${entry%%:*}
        mkdir -p "$stage/$name"
        cp -r "/usr/include/$name" "$stage/$name/"
    done
    made glm/glm/glm.hpp fmt/fmt/format.h spdlog/spdlog/spdlog.h
}

# name, command...: runs the step with its output in a log, shown when it fails. The step runs as a job of its
# own, as the left of || or a condition would run it with no stop at a failed command.
timed() {
    local start=$SECONDS
    "${@:2}" >"$work/$1.log" 2>&1 &
    wait $! || {
        tail -n 40 "$work/$1.log" >&2
        echo "Building $1 for the web failed" >&2
        return 1
    }
    echo "  $1: $((SECONDS - start)) s" >&2
}

# Moves the whole build into its place in one step. A run that finishes the same folder meanwhile, from another
# worktree and without the lock, leaves its own in place.
finish() {
    printf '%sflags=%s\nsqlite=%s\n' "$versions" "$cflags" "$(tr -s ' \n' ' ' <<<"$sqlite_flags")" >"$stage/versions.txt"
    if ! mv -T "$stage" "$prefix" 2>/dev/null; then
        [[ -e $prefix/versions.txt ]] || {
            echo "$prefix is in the way of the web libraries: remove it" >&2
            return 1
        }
    fi
}

cleanup() {
    wait # for a step still running, before its folders go
    rm -rf "$work" "${stage-}"
}

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Builds that stopped midway left their folders beside the cache; under the lock none is running.
rm -rf "$cache"/.*.partial.* "$cache"/*.partial
work=$(mktemp -d)
trap cleanup EXIT
stage=$(mktemp -d "$cache/.$key.partial.XXXXXX")
chmod 755 "$work" "$stage"
mkdir -p "$stage/include" "$stage/lib"

echo "Building the web libraries into $prefix" >&2
start=$SECONDS
"$(dirname "$0")/source_entries.py"
timed sources fetch_sources
# The single large source of SQLite compiles on one core while the others build.
timed sqlite3 build_sqlite &
sqlite_job=$!
timed freetype build_freetype
timed yaml-cpp build_yaml
timed box2d build_box2d
timed recast build_recast
timed stb build_stb
timed imgui build_imgui
wait $sqlite_job
copy_headers
finish
echo "  all: $((SECONDS - start)) s" >&2
echo "$prefix"
