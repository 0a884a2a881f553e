#!/usr/bin/env bash
# Refuses an include that points up the list of layers: platform, engine, actions, then the game's folders.
# Only platform includes SDL, ALSA, curl, ICU or a codec, and only its window the window system's EGL; only
# engine/render calls GL.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

status=0
refuse() {
    echo "$1: $2" >&2
    status=1
}

# check FOLDER ALLOWED_PATTERN
check() {
    local folder=$1 allowed=$2 file include
    while IFS=: read -r file include; do
        refuse "$file" "includes \"$include\", which lies above ${folder#src/}"
    done < <(grep -rHoE '^#include "[^"]+"' "$folder" | sed -E 's/#include "([^"]+)"/\1/' | grep -vE ":($allowed)" || true)
}

check src/platform 'platform/'
check src/engine 'engine/|platform/'
check src/actions 'actions/|engine/|platform/'

while IFS= read -r file; do
    refuse "$file" "includes a system library that only platform/ may use"
done < <(grep -rlE '^#include <(SDL|alsa/|curl/|unicode/|jpeglib|png\.h|libexif|zlib)' src --exclude-dir=platform || true)
while IFS= read -r file; do
    refuse "$file" "calls OpenGL, which only engine/render may do"
done < <(grep -rlE '^#include <(GLES|GL/)' src | grep -v '^src/engine/render/' || true)
while IFS= read -r file; do
    refuse "$file" "reaches the window system's EGL, which only the platform's window may do"
done < <(grep -rlE '^#include <EGL' src | grep -v '^src/platform/detail/frame_keeping.cpp$' || true)

exit $status
