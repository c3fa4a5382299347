#!/usr/bin/env bash
# Building the web libraries must fail on any failed command of a step and put a folder into the cache only when
# it is whole. Small trees of each source package's shape stand in for Debian's, so that every step runs the
# script's own commands with the real Emscripten in seconds; each case starts from an empty cache.
set -euo pipefail
script=$(realpath "$(dirname "$0")/../../tools/web_deps.sh")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
stand_ins=$root/packages

cmake_stand_in() { # package, files its install puts into the prefix...
    mkdir -p "$stand_ins/$1/installed"
    printf 'cmake_minimum_required(VERSION 3.13)\nproject(stand_in NONE)\ninstall(DIRECTORY installed/ DESTINATION .)\n' \
        >"$stand_ins/$1/CMakeLists.txt"
    for file in "${@:2}"; do
        mkdir -p "$(dirname "$stand_ins/$1/installed/$file")"
        echo stand-in >"$stand_ins/$1/installed/$file"
    done
}

make_stand_in() { # package, makefile target, compiler variable, source, headers...
    local tree=$stand_ins/$1
    mkdir -p "$tree"
    # shellcheck disable=SC2016 # make's variables
    printf '%s:\n\t$(%s) -c %s -o part.o\n\t$(AR) rcs $@ part.o\n' "$2" "$3" "$4" >"$tree/Makefile"
    echo 'int stand_in;' >"$tree/$4"
    for file in "${@:5}"; do
        mkdir -p "$(dirname "$tree/$file")"
        echo stand-in >"$tree/$file"
    done
}

cmake_stand_in freetype lib/libfreetype.a include/freetype2/ft2build.h
cmake_stand_in yaml-cpp lib/libyaml-cpp.a include/yaml-cpp/yaml.h
cmake_stand_in box2d lib/libbox2d.a include/box2d/box2d.h
cmake_stand_in recastnavigation lib/libRecast.a lib/libDetour.a lib/libDetourCrowd.a \
    include/recastnavigation/Recast.h
make_stand_in libstb libstb.a CC stb_image.c stb_image.h deprecated/stb.h stb_vorbis.c
make_stand_in imgui libimgui.a CXX imgui.cpp imgui.h misc/cpp/imgui_stdlib.h misc/freetype/imgui_freetype.h
mkdir -p "$stand_ins/sqlite3"
cat >"$stand_ins/sqlite3/configure" <<'EOF'
#!/bin/sh
printf 'sqlite3.c:\n\techo "int stand_in;" >sqlite3.c\n\techo stand-in >sqlite3.h\n' >Makefile
EOF
chmod +x "$stand_ins/sqlite3/configure"

# apt-get unpacks the stand-ins and reaches no archive; the machine's own apt folder is not read.
mkdir -p "$root/tools" "$root/failing" "$root/apt/sources.list.d"
cat >"$root/tools/apt-get" <<EOF
#!/usr/bin/env bash
[[ \$1 == source && " \$* " != *" --print-uris "* ]] || exit 0
for package in "\${@:2}"; do
    [[ \$package == -* ]] || cp -r "$stand_ins/\${package%%=*}" "\${package%%=*}-1.0"
done
EOF
echo "Dir::Etc \"$root/apt/\";" >"$root/apt.conf"
# The failing compiler fails the compile of one source, as one with an error does, and runs the others.
for compiler in emcc em++; do
    cat >"$root/failing/$compiler" <<EOF
#!/bin/sh
case " \$* " in *" \$FAILING_SOURCE "*)
    echo "$compiler: error: a failing compile of \$FAILING_SOURCE" >&2
    exit 1 ;;
esac
exec $(command -v $compiler) "\$@"
EOF
done
chmod +x "$root/tools/"* "$root/failing/"*

failures=0
fail() {
    echo "FAILED $case: $*" >&2
    failures=$((failures + 1))
}

build() { # cache, name of the run, extra folder for the path (or none): output in the cache's name.out and .err
    mkdir -p "$1"
    XDG_CACHE_HOME=$1 APT_CONFIG=$root/apt.conf PATH="${3:+$3:}$root/tools:$PATH" WEB_DEPS_JOBS=2 \
        "$script" >"$1/$2.out" 2>"$1/$2.err"
}

# What the cache holds besides the files of these runs and the lock.
cache_contents() { find "$1/dumbwaiter" -mindepth 2 -maxdepth 2 ! -name .lock -printf '%f\n' | sort; }

for source in sqlite3.c stb_image.c imgui.cpp; do
    case="a failing compile of $source"
    cache=$root/failing-$source
    if FAILING_SOURCE=$source build "$cache" run "$root/failing"; then
        fail "the build succeeded: $(cat "$cache/run.out")"
    fi
    [[ -z $(cache_contents "$cache") ]] || fail "the cache holds: $(cache_contents "$cache")"
    grep -q "a failing compile of $source" "$cache/run.err" || fail "the compiler's message is not shown: $(cat "$cache/run.err")"
done

case="a working compiler"
cache=$root/working-cache
if build "$cache" run; then
    prefix=$(cat "$cache/run.out")
    [[ -s $prefix/lib/libstb.a && -s $prefix/lib/libsqlite3.a && -e $prefix/versions.txt ]] ||
        fail "the folder lacks libraries: $(find "$prefix" -maxdepth 2)"
    [[ $(cache_contents "$cache") == "$(basename "$prefix")" ]] || fail "the cache holds: $(cache_contents "$cache")"
else
    fail "the build failed: $(tail -n 20 "$cache/run.err")"
fi

case="two builds at once into one cache"
cache=$root/shared-cache
build "$cache" one &
first=$!
build "$cache" two &
wait $! || fail "the second build failed: $(tail -n 20 "$cache/two.err")"
wait $first || fail "the first build failed: $(tail -n 20 "$cache/one.err")"
[[ $(cat "$cache/one.out") == "$(cat "$cache/two.out")" && $(cache_contents "$cache") == "$(basename "$(cat "$cache/one.out")")" ]] ||
    fail "the builds left: $(cache_contents "$cache")"

((failures == 0))
