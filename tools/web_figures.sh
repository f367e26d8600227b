#!/usr/bin/env bash
# Figures of the web game (a benchmark, not a test): what a first visit downloads (gzip), time to
# the first drawn frame beside a bare SDL page built the same way, the page's main-thread time a
# frame (idle, mid-turn, last ten seconds) beside the bare page and the frames dropped over the
# 3-2-1 and a turn, with and without 4x CPU throttling, wasm memory. FRAMES_ONLY=1: frames only.
# Run tools/build_web.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${WEB_BUILD_DIR:-build-web}"
prefix="$out/deps/prefix"
export NODE_PATH=/usr/share/nodejs
mkdir -p "$out/bare"
emcc -O3 -sENVIRONMENT=web -I"$prefix/include/SDL2" tests/web/bare/bare.c "$prefix/lib/libSDL2.a" \
    -o "$out/bare/bare.js"
cp tests/web/bare/index.html "$out/bare/"
cd tests/web
[ -d node_modules/playwright-core ] || PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
CHARADES_WEB_BARE="$(cd ../.. && pwd)/$out/bare" node bench.mjs
