#!/usr/bin/env bash
# Sets up and builds the web game, then plays it in Debian's chromium (tests/web/*.test.mjs,
# playwright-core from npm, pages served on 127.0.0.1 only).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup_web.sh
tools/build_web.sh
cd tests/web
# playwright-core only: it never downloads a browser; the tests use /usr/bin/chromium.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
# One file at a time (Debian's Node.js 18 has no --test-concurrency): each starts its own
# chromium, and two of them at once would make a 2-core machine's timings meaningless.
for f in ./*.test.mjs; do
    node --test "$f"
done
