#!/usr/bin/env bash
# Sets the machine up for the browser build: installs Debian's emscripten and
# what the web build and its browser test need, fetches the Debian source
# packages of the libraries the game links (Bullet, Recast/Detour, SDL2,
# SQLite) and builds them for the browser, once, into a cache outside the
# build directory. Quiet and quick when everything is there.
#
# The cache: $HIDEAWAY_WEB_CACHE, default ${XDG_CACHE_HOME:-~/.cache}/hideaway-web.
# Each library is built once (a stamp in the prefix marks it); --print-prefix
# prints the prefix on stdout, for the build to use (progress goes to stderr).
set -euo pipefail

packages=(emscripten cmake ninja-build dpkg-dev tcl nodejs chromium fonts-dejavu-core nlohmann-json3-dev libglm-dev
  libstb-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-web: installing ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >&2
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1
fi

CACHE=${HIDEAWAY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hideaway-web}
PREFIX=$CACHE/prefix
# A step's stamp names its recipe: bump the number when a step changes and it runs again.
STEPS=(sources-1 bullet-2 recast-1 sdl2-1 sqlite-1 headers-2)
done_steps() { for s in "${STEPS[@]}"; do [ -f "$PREFIX/stamps/$s" ] || return 1; done; }
if done_steps; then
  [ "${1:-}" = --print-prefix ] && echo "$PREFIX"
  exit 0
fi

export NODE_PATH=/usr/share/nodejs  # emcc's JavaScript helpers, from Debian's node-* packages
JOBS=${JOBS:-4}
LOG=$CACHE/log
mkdir -p "$LOG" "$CACHE/src" "$CACHE/build" "$PREFIX/include" "$PREFIX/lib/pkgconfig" "$PREFIX/sysinc" "$PREFIX/stamps"

step() {  # step NAME-N command...: runs it into its log unless its stamp is there; on failure shows the log's end
  local stamp=$1 name=${1%-*}; shift
  [ -f "$PREFIX/stamps/$stamp" ] && return
  echo "setup-web: $name" >&2
  local t0=$SECONDS
  if ! "$@" > "$LOG/$name.log" 2>&1; then
    echo "setup-web: $name failed (the log: $LOG/$name.log)" >&2
    tail -n 20 "$LOG/$name.log" >&2
    exit 1
  fi
  rm -f "$PREFIX/stamps/$name"-*
  touch "$PREFIX/stamps/$stamp"
  echo "setup-web: $name took $((SECONDS - t0)) s" >&2
}

# The source packages, through a private apt list: the system's own Debian
# entries, as deb-src (one-line lists and deb822 .sources files alike).
fetch_sources() {
  local apt=$CACHE/apt
  rm -rf "$apt" "$CACHE/src"; mkdir -p "$CACHE/src"; mkdir -p "$apt/parts" "$apt/lists/partial"
  local list
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list"
  done > "$apt/parts/deb-src.list"
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$list"
  done > "$apt/parts/deb-src.sources"
  local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/parts"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache")
  apt-get "${options[@]}" update
  (cd "$CACHE/src" && apt-get "${options[@]}" source bullet recastnavigation libsdl2 sqlite3)
}
step sources-1 fetch_sources
source_dir() { ls -d "$CACHE"/src/"$1"-*/ | head -1; }
BULLET=$(source_dir bullet)
RECAST=$(source_dir recastnavigation)
SDL=$(source_dir libsdl2)
SQLITE=$(source_dir sqlite3)
OPT="-O2 -DNDEBUG"

build_bullet() {
  emcmake cmake -S "$BULLET" -B "$CACHE/build/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="$OPT" -DCMAKE_C_FLAGS_RELEASE="$OPT" \
    -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DUSE_GLUT=OFF
  # BulletSoftBody too: CMake's FindBullet asks for it (the game does not use it, the link leaves it out).
  ninja -C "$CACHE/build/bullet" -j"$JOBS" LinearMath BulletCollision BulletDynamics BulletSoftBody
  rm -rf "$PREFIX/include/bullet"; mkdir -p "$PREFIX/include/bullet"
  (cd "$BULLET/src" && cp btBulletCollisionCommon.h btBulletDynamicsCommon.h "$PREFIX/include/bullet/" &&
    find LinearMath BulletCollision BulletDynamics BulletSoftBody -name '*.h' -exec cp --parents {} "$PREFIX/include/bullet/" \;)
  local lib
  for lib in LinearMath BulletCollision BulletDynamics BulletSoftBody; do
    cp "$CACHE/build/bullet/src/$lib/lib$lib.a" "$PREFIX/lib/"
  done
}
step bullet-2 build_bullet

build_recast() {
  emcmake cmake -S "$RECAST" -B "$CACHE/build/recast" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="$OPT" \
    -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
  ninja -C "$CACHE/build/recast" -j"$JOBS" Recast Detour DetourCrowd
  mkdir -p "$PREFIX/include/recastnavigation"
  cp "$RECAST"/{Recast,Detour,DetourCrowd}/Include/*.h "$PREFIX/include/recastnavigation/"
  cp "$CACHE"/build/recast/{Recast/libRecast.a,Detour/libDetour.a,DetourCrowd/libDetourCrowd.a} "$PREFIX/lib/"
}
step recast-1 build_recast

# SDL for its emscripten platform (video on a canvas, audio through an AudioContext), no threads.
build_sdl() {
  emcmake cmake -S "$SDL" -B "$CACHE/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$OPT" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_CCACHE=OFF
  ninja -C "$CACHE/build/sdl2" -j"$JOBS" install
}
step sdl2-1 build_sdl

# The source package has no amalgamation: the host compiler makes sqlite3.c, emcc compiles it.
build_sqlite() {
  local host=$CACHE/build/sqlite-host
  mkdir -p "$host"
  (cd "$host" && "$SQLITE/configure" --disable-tcl && make -j"$JOBS" sqlite3.c)
  # No threads in the page and no extension loading.
  emcc $OPT -c "$host/sqlite3.c" -o "$host/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0
  emar rcs "$PREFIX/lib/libsqlite3.a" "$host/sqlite3.o"
  cp "$host/sqlite3.h" "$PREFIX/include/"
}
step sqlite-1 build_sqlite

# Header-only libraries from Debian's -dev packages, on a private path (the host's
# /usr/include must not be on the browser build's path), and stb's implementations.
build_headers() {
  ln -sfn /usr/include/nlohmann "$PREFIX/sysinc/nlohmann"
  ln -sfn /usr/include/glm "$PREFIX/sysinc/glm"
  ln -sfn /usr/include/stb "$PREFIX/sysinc/stb"
  local stb=$CACHE/build/stb
  mkdir -p "$stb"
  printf '#define STB_%s_IMPLEMENTATION\n#include <stb/stb_%s.h>\n' IMAGE image IMAGE_WRITE image_write TRUETYPE truetype > "$stb/stb.c"
  emcc $OPT -isystem "$PREFIX/sysinc" -c "$stb/stb.c" -o "$stb/stb.o"
  rm -f "$PREFIX/lib/libstb.a"
  emar rcs "$PREFIX/lib/libstb.a" "$stb/stb.o"
  # What the game's pkg-config finds name: WebGL 2 comes with the link flags.
  printf 'Name: glesv2\nDescription: WebGL 2, linked by emcc\nVersion: 3.0\nLibs:\nCflags:\n' > "$PREFIX/lib/pkgconfig/glesv2.pc"
  printf 'Name: stb\nDescription: stb for the browser\nVersion: 0.0\nLibs: %s\nCflags: -I%s\n' \
    "$PREFIX/lib/libstb.a" "$PREFIX/sysinc/stb" > "$PREFIX/lib/pkgconfig/stb.pc"
}
step headers-2 build_headers

echo "setup-web: the browser's libraries are in $PREFIX" >&2
[ "${1:-}" = --print-prefix ] && echo "$PREFIX"
exit 0
