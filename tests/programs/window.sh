#!/bin/bash
# Installs the game into a fresh prefix, starts it there in a real window, clicks with a real pointer and stops it with
# SIGTERM. Usage: window.sh CASTELLUNE, the program in its build folder.
set -euo pipefail
tests=$(dirname "$(readlink -f "$0")")/..
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "$1" >&2
    exit 1
}

# The X server keeps its screen in a file, which ends with the lower right pixel as blue, green, red and a spare byte.
wait_for_background() {
    for _ in {1..300}; do
        [[ $(tail -c 4 "$prefix/Xvfb_screen0" | od -An -N3 -tx1 | tr -d ' ') == "$1" ]] && return
        sleep 0.1
    done
    fail "$2"
}

if [[ $1 == --on-display ]]; then
    "$prefix/bin/castellune" &
    game=$!
    trap 'kill -KILL $game 2>/dev/null || true' EXIT
    wait_for_background 0000ff "The first scene was not shown"
    xdotool mousemove 300 100 click 1
    wait_for_background 00ff00 "The click did not reach the button"
    kill -TERM $game
    wait $game || fail "SIGTERM did not end the game cleanly"
    exit
fi

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
export prefix XDG_DATA_HOME=$prefix/data XDG_RUNTIME_DIR=$prefix SDL_AUDIODRIVER=dummy
cmake --install "$(dirname "$1")/.." --prefix "$prefix" >/dev/null
grep -qxF "Exec=$prefix/bin/castellune" "$prefix/share/applications/castellune.desktop" ||
    fail "The desktop entry does not start the installed program"
[[ -s $prefix/share/icons/hicolor/scalable/apps/castellune.svg ]] || fail "The icon was not installed"
cp -r "$tests/play/gallery/." "$prefix/share/castellune/content/"
cd "$prefix"

if message=$(env -u DISPLAY timeout 20 bin/castellune 2>&1) || [[ $message != *"No display"* ]]; then
    fail "Without a display the game must say so and fail, but it said: $message"
fi
xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24 -fbdir $prefix" "$tests/programs/window.sh" --on-display
