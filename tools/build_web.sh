#!/usr/bin/env bash
# Builds the web game into build-web/site/ (or $WEB_BUILD_DIR/site): the libraries from Debian's
# sources once into build-web/deps/ (reused on later builds), then the game with emscripten.
# Run tools/setup_web.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="${WEB_BUILD_DIR:-build-web}"
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs="${JOBS:-$(nproc)}"
deps="$out/deps"
prefix="$deps/prefix"
# Debian's node may be older or newer than the one emscripten's tools were packaged for; this
# is where Debian keeps their JavaScript modules (acorn, ...).
export NODE_PATH=/usr/share/nodejs
cmake_lib() {  # name source-dir cmake-args...
    local name=$1 src=$2
    shift 2
    emcmake cmake -S "$src" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/log/$name.configure" 2>&1 ||
        { cat "$deps/log/$name.configure"; return 1; }
    cmake --build "$deps/build/$name" -j"$jobs" >"$deps/log/$name.build" 2>&1 ||
        { tail -50 "$deps/log/$name.build"; return 1; }
    cmake --install "$deps/build/$name" >/dev/null
}

# FriBidi's own build is meson; its C files and pre-made tables need nothing but a config.
fribidi_lib() {
    local src=$1 b="$deps/build/fribidi"
    mkdir -p "$b/include/fribidi" "$prefix/include/fribidi" "$prefix/lib/pkgconfig"
    sed -e 's/@configure_input@/made by build_web.sh/' -e 's/@PACKAGE@/fribidi/' \
        -e 's/@PACKAGE_NAME@/GNU FriBidi/' -e 's/@PACKAGE_BUGREPORT@//' \
        -e 's/@FRIBIDI_VERSION@/1.0.8/' -e 's/@FRIBIDI_MAJOR_VERSION@/1/' \
        -e 's/@FRIBIDI_MINOR_VERSION@/0/' -e 's/@FRIBIDI_MICRO_VERSION@/8/' \
        -e 's/@FRIBIDI_INTERFACE_VERSION@/4/g' -e 's/@SIZEOF_INT@/4/' \
        -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@/#undef FRIBIDI_BUILT_WITH_MSVC/' \
        "$src/lib/fribidi-config.h.in" >"$b/include/fribidi-config.h"
    printf '#define HAVE_STDLIB_H 1\n#define HAVE_STRING_H 1\n#define HAVE_MEMSET 1\n#define HAVE_MEMMOVE 1\n#define HAVE_STRINGIZE 1\n#define STDC_HEADERS 1\n#define SIZEOF_INT 4\n' >"$b/include/config.h"
    local objs=()
    for c in fribidi fribidi-arabic fribidi-bidi fribidi-bidi-types fribidi-char-sets \
             fribidi-char-sets-cap-rtl fribidi-char-sets-cp1255 fribidi-char-sets-cp1256 \
             fribidi-char-sets-iso8859-6 fribidi-char-sets-iso8859-8 fribidi-char-sets-utf8 \
             fribidi-deprecated fribidi-joining fribidi-joining-types fribidi-mirroring \
             fribidi-brackets fribidi-run fribidi-shape; do
        emcc -O2 -w -DHAVE_CONFIG_H -DFRIBIDI_LIB_STATIC -I"$b/include" -I"$src/lib" \
            -c "$src/lib/$c.c" -o "$b/$c.o"
        objs+=("$b/$c.o")
    done
    rm -f "$prefix/lib/libfribidi.a"
    emar rcs "$prefix/lib/libfribidi.a" "${objs[@]}"
    cp "$src"/lib/fribidi*.h "$b/include/fribidi-config.h" "$prefix/include/fribidi/"
}

build_deps() {
    mkdir -p "$deps/src" "$deps/log"
    (cd "$deps/src" && apt-get source --download-only \
        libsdl2=2.26.5+dfsg-1 freetype libsdl2-ttf=2.20.1+dfsg-2 libsdl2-image=2.6.3+dfsg-1 \
        libsdl2-mixer=2.6.2+dfsg-2 fribidi=1.0.8-2.1 >"$deps/log/apt-get-source" 2>&1) ||
        { cat "$deps/log/apt-get-source"; echo "build_web: apt-get source failed (run tools/setup_web.sh)"; exit 1; }
    for dsc in "$deps/src"/*.dsc; do
        local dir
        dir="$deps/src/$(basename "$dsc" .dsc)"
        [ -d "$dir" ] || dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
    done
    local s="$deps/src"
    echo "build_web: SDL2"
    cmake_lib sdl2 "$(ls -d "$s"/libsdl2_*/)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    echo "build_web: FreeType"
    cmake_lib freetype "$(ls -d "$s"/freetype_*/)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    echo "build_web: SDL2_ttf"
    cmake_lib sdl2_ttf "$(ls -d "$s"/libsdl2-ttf_*/)" -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    echo "build_web: SDL2_image"
    cmake_lib sdl2_image "$(ls -d "$s"/libsdl2-image_*/)" -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF \
        -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
    # Its package file asks for libpng even when PNG comes from the built-in stb loader.
    sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
        "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
    echo "build_web: SDL2_mixer"
    cmake_lib sdl2_mixer "$(ls -d "$s"/libsdl2-mixer_*/)" -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_OGG=ON \
        -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
    echo "build_web: FriBidi"
    fribidi_lib "$(ls -d "$s"/fribidi_*/)"
    touch "$prefix/.complete"
}

if [ ! -f "$prefix/.complete" ]; then
    start=$(date +%s)
    rm -rf "$prefix" "$deps/build"
    build_deps
    echo "build_web: libraries built in $(( $(date +%s) - start )) s (cached in $deps)"
fi

# The share links' libraries, in a step of their own so that a cache made before them is kept.
share_libs() {
    mkdir -p "$deps/src" "$deps/log"
    local pkg
    for pkg in zlib=1:1.2.13.dfsg-1 qrencode=4.1.1-1; do
        # Only the upstream tarball is built from; a mirror that lacks Debian's packaging
        # tarball is no reason to stop, so each tarball is checked against its .dsc instead.
        (cd "$deps/src" && apt-get source --download-only "$pkg" >>"$deps/log/apt-get-source-share" 2>&1) || true
    done
    local dsc name tarball dir
    for dsc in "$deps/src"/zlib_*.dsc "$deps/src"/qrencode_*.dsc; do
        [ -f "$dsc" ] || { cat "$deps/log/apt-get-source-share"; echo "build_web: apt-get source failed (run tools/setup_web.sh)"; exit 1; }
        name=$(basename "$dsc" .dsc)
        dir="$deps/src/$name"
        [ -d "$dir" ] && continue
        tarball=$(awk '/^Checksums-Sha256:/{f=1;next} f&&/^ /{print $3} f&&!/^ /{f=0}' "$dsc" | grep -m1 '\.orig\.tar\.')
        (cd "$deps/src" && awk '/^Checksums-Sha256:/{f=1;next} f&&/^ /{print $1"  "$3} f&&!/^ /{f=0}' "$dsc" |
            grep -F "$tarball" | sha256sum -c --quiet) ||
            { echo "build_web: $tarball is missing or does not match $dsc"; exit 1; }
        mkdir -p "$dir"
        tar -xf "$deps/src/$tarball" -C "$dir" --strip-components=1
    done
    # zlib's own CMake build insists on a shared library too; its C files need nothing. FreeType
    # carries a private zlib of the same names, so ours is built (and included) with zlib's own
    # z_ prefix on every symbol (and its table of messages, which the prefix leaves alone, by a
    # name of its own).
    echo "build_web: zlib"
    local z b="$deps/build/zlib" objs=()
    z=$(ls -d "$deps/src"/zlib_*/)
    mkdir -p "$b" "$prefix/include" "$prefix/lib"
    for c in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
        emcc -O2 -w -DZ_PREFIX -Dz_errmsg=charades_z_errmsg -c "$z/$c.c" -o "$b/$c.o"
        objs+=("$b/$c.o")
    done
    rm -f "$prefix/lib/libz.a"
    emar rcs "$prefix/lib/libz.a" "${objs[@]}"
    cp "$z/zlib.h" "$prefix/include/"
    sed 's/^#ifdef Z_PREFIX .*/#if 1  \/* set by build_web.sh *\//' "$z/zconf.h" >"$prefix/include/zconf.h"
    echo "build_web: libqrencode"
    cmake_lib qrencode "$(ls -d "$deps/src"/qrencode_*/)" -DWITH_TOOLS=NO -DWITH_TESTS=NO \
        -DWITHOUT_PNG=YES
    touch "$prefix/.share-complete-3"
}
[ -f "$prefix/.share-complete-3" ] || share_libs

# JSON is headers only: Debian's copy, beside the other libraries so the web build never
# looks in the machine's own include folder.
if [ ! -f "$prefix/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi

[ "${1:-}" = "--deps-only" ] && exit 0

# The assets as the page packs them: the repository's, every PNG recompressed losslessly
# (optipng, then zopfli's deflate over its result if smaller with the same colour type and bit
# depth; every pixel decodes as before), about a quarter smaller. Each result is kept under its
# source's hash, so later builds only copy; the first build spends a few minutes on them.
packed="$out/packed-assets"
png_cache="$deps/png-cache"
mkdir -p "$png_cache"
rm -rf "$packed.new"
cp -a assets "$packed.new"
command -v optipng >/dev/null || { echo "build_web: optipng is missing (run tools/setup_web.sh)"; exit 1; }
command -v zopflipng >/dev/null || { echo "build_web: zopflipng is missing (run tools/setup_web.sh)"; exit 1; }
squeeze_png() {  # source cache-dir: leaves <cache>/<hash>.z.png, the smallest lossless form
    local png=$1 cache=$2 hash
    hash=$(sha256sum "$png" | cut -c1-32)
    [ -f "$cache/$hash.z.png" ] && return 0
    local work="$cache/$hash.work"
    # optipng keeps the original when it cannot do better.
    optipng -quiet -o2 -nc -nb -np -strip all -out "$work.o.png" "$png" 2>/dev/null || cp "$png" "$work.o.png"
    [ -f "$work.o.png" ] || cp "$png" "$work.o.png"
    # zopflipng without its lossy switches; it keeps the colour type when it cannot do better.
    if zopflipng -y "$work.o.png" "$work.z.png" >/dev/null 2>&1 &&
        [ "$(stat -c %s "$work.z.png")" -lt "$(stat -c %s "$work.o.png")" ] &&
        [ "$(od -An -tx1 -j24 -N2 "$work.z.png")" = "$(od -An -tx1 -j24 -N2 "$work.o.png")" ]; then
        mv "$work.z.png" "$work.o.png"
    fi
    mv "$work.o.png" "$cache/$hash.z.png"
    rm -f "$work".*
}
export -f squeeze_png
find "$packed.new" -name '*.png' -print0 | xargs -0 -P "$jobs" -I{} bash -c 'squeeze_png "$1" "$2"' _ {} "$png_cache"
while IFS= read -r -d '' png; do
    cp "$png_cache/$(sha256sum "$png" | cut -c1-32).z.png" "$png"
done < <(find "$packed.new" -name '*.png' -print0)
# The sounds are not packed: the page fetches each at its first use (web/pre.js), so neither
# the first frame nor a visit that plays nothing waits for them.
rm -rf "$out/audio"
mv "$packed.new/audio" "$out/audio"
# A file that did not change keeps its time, so the link step sees no change in it.
if [ -d "$packed" ] && diff -rq "$packed" "$packed.new" >/dev/null 2>&1; then
    rm -rf "$packed.new"
else
    rm -rf "$packed"
    mv "$packed.new" "$packed"
fi

echo "build_web: the game"
emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCHARADES_WEB_ASSETS="$packed" \
    -DCHARADES_TESTS=OFF -DCHARADES_BENCH=OFF >"$out/game-configure.log" 2>&1 ||
    { cat "$out/game-configure.log"; exit 1; }
cmake --build "$out/game" -j"$jobs"

# The folder of static files: page, script, wasm, packed data, manifest, service worker, icons.
site="$out/site"
rm -rf "$site.new"
mkdir -p "$site.new/icons"
cp "$out/game/charades.js" "$out/game/charades.wasm" "$out/game/charades.data" "$site.new/"
cp web/index.html web/texts.js web/manifest.webmanifest "$site.new/"
cp -a "$out/audio" "$site.new/audio"

# Icons from the game's own logo: the masks on the game's background, at the sizes phones ask
# for; the maskable one keeps them inside the middle 80 % that every mask shape leaves.
logo=$(base64 -w0 "$packed/pictures/logo.png")
icon() {  # size file corner-radius logo-width
    local size=$1 file=$2 radius=$3 width=$4
    local x=$(( (size - width) / 2 )) h=$(( width * 500 / 800 ))
    local y=$(( (size - h) / 2 ))
    printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d"><rect width="%d" height="%d" rx="%d" fill="#1b1842"/><image x="%d" y="%d" width="%d" height="%d" xlink:href="data:image/png;base64,%s"/></svg>' \
        "$size" "$size" "$size" "$size" "$radius" "$x" "$y" "$width" "$h" "$logo" >"$out/icon.svg"
    rsvg-convert -w "$size" -h "$size" "$out/icon.svg" -o "$site.new/icons/$file"
    optipng -quiet -o2 -strip all "$site.new/icons/$file"
}
icon 180 icon-180.png 0 250
icon 192 icon-192.png 36 270
icon 512 icon-512.png 96 720
icon 512 icon-maskable-512.png 0 560
cp "$packed/pictures/logo.png" "$site.new/icons/logo.png"
# The title faces: the loading screen shows them before the packed data arrives, and the page
# then hands the game the same bytes, so a first visit downloads each once.
mkdir -p "$site.new/fonts"
cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf \
    /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf "$site.new/fonts/"

# The service worker's version is a hash of every file it keeps, so any change makes a new one.
# It keeps the files a start needs when it installs, and the sounds as the page first fetches them.
files=(./ index.html)
later=()
while IFS= read -r f; do
    case "$f" in audio/*) later+=("$f") ;; *) files+=("$f") ;; esac
done < <(cd "$site.new" && find . -type f ! -name index.html | sed 's|^\./||' | sort)
version=$( (cat web/sw.js; cd "$site.new" && cat index.html $(printf '%s\n' "${files[@]:2}" "${later[@]}")) | sha256sum | cut -c1-16)
list=$(printf '"%s",' "${files[@]}")
laterList=$(printf '"%s",' "${later[@]}")
sed -e "s/__VERSION__/$version/" -e "s|__FILES__|[${list%,}]|" -e "s|__LATER__|[${laterList%,}]|" \
    web/sw.js >"$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"
echo "build_web: $site (version $version)"
