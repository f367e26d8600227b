#!/usr/bin/env bash
# Sets up, builds and plays the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
tools/build.sh
exec build/charades "$@"
