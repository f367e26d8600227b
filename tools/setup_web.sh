#!/usr/bin/env bash
# Installs what the web build and its browser tests need on Debian 12: emscripten, chromium, the
# fonts packed into the page, and a deb-src entry so the libraries' sources come from Debian.
set -euo pipefail

packages=(emscripten binaryen nodejs npm chromium dpkg-dev librsvg2-bin cmake ninja-build
          nlohmann-json3-dev fonts-dejavu-core fonts-noto-core fonts-comfortaa python3 gzip
          optipng zopfli)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

missing=()
for p in "${packages[@]}"; do
    # A node/npm from elsewhere (e.g. a newer Node.js that bundles npm) serves as well.
    if [ "$p" = npm ] || [ "$p" = nodejs ]; then
        command -v "${p/nodejs/node}" >/dev/null && continue
    fi
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

src_list=/etc/apt/sources.list.d/charades-bookworm-src.sources
updated=0
if ! grep -rqs "^Types:.*deb-src" /etc/apt/sources.list.d/ && ! grep -qs "^deb-src" /etc/apt/sources.list; then
    echo "Adding a deb-src entry for bookworm main"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
        $sudo tee "$src_list" >/dev/null
    $sudo apt-get update -qq
    updated=1
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    [ "$updated" = 1 ] || $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
