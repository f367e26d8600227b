#!/usr/bin/env bash
# Serves the built web game (tools/build_web.sh) on http://127.0.0.1:PORT (default 8080).
# --lan serves it on every network interface instead, for a phone on the same network; phones
# then reach it at http://<this machine's address>:PORT, where the game plays but installing and
# starting offline need https (browsers allow service workers only on https or localhost).
set -euo pipefail
cd "$(dirname "$0")/.."
host=127.0.0.1
port=8080
for arg in "$@"; do
    case "$arg" in
        --lan) host=0.0.0.0 ;;
        [0-9]*) port=$arg ;;
        *) echo "usage: tools/serve_web.sh [--lan] [PORT]" >&2; exit 2 ;;
    esac
done
site="${WEB_BUILD_DIR:-build-web}/site"
[ -f "$site/index.html" ] || { echo "no web build in $site: run tools/build_web.sh" >&2; exit 1; }
echo "Serving $site on http://$host:$port/"
exec python3 - "$site" "$host" "$port" <<'PY'
import functools, http.server, sys
site, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript', '.data': 'application/octet-stream'}

    def end_headers(self):
        # The service worker keeps the game offline; the browser's own cache must not serve a
        # stale sw.js or page over a new build.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, *args):
        pass

http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=site)).serve_forever()
PY
