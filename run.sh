#!/usr/bin/env bash
# Builds the game and starts it in a window; arguments go to the game (try --headless --frames 90).
set -euo pipefail
cd "$(dirname "$0")"
tools/bootstrap.sh build > build.log 2>&1 || { cat build.log; exit 1; }
exec build/tesk "$@"
