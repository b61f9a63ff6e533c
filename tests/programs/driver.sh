#!/bin/bash
# The driver must fail, naming the line, whenever a play goes wrong, and a play must leave nothing behind. Usage:
# driver.sh CASTELLUNE-DRIVE
set -uo pipefail
drive=$(readlink -f "$1")
gallery=$(dirname "$0")/../play/gallery
status=0

fails_with() {
    local script=$1 message=$2 output
    if output=$(printf '%b\n' "$script" | "$drive" --content "$gallery" - 2>&1) || [[ $output != *"$message"* ]]; then
        printf 'Expected a failure with "%s" from:\n%b\nbut got:\n%s\n' "$message" "$script" "$output"
        status=1
    fi
}

fails_with 'wait 1\nexpect scene == Home' '-:2: expect scene == Home'
fails_with 'until :Camera.orthographicSize > 5 within 1' 'after 1 seconds'
fails_with 'expect Nobody:Camera.enabled != true' "no object 'Nobody'"
fails_with 'expect :Camera.zoom == 1' "no member 'zoom'"
fails_with 'expect scene = StartUp' "no operator '='"
fails_with 'tap Covered' 'it would hit StartUp/Screen/Go'
fails_with 'set Go:.active false\ntap Go' 'is hidden'
fails_with 'allow Elsewhere\nscene Nowhere' 'unexpected in the log'
fails_with 'jump' "no command 'jump'"
fails_with 'wait' 'usage: wait SECONDS'
fails_with 'include nothing.play' 'cannot be read'
# A play leaves nothing in the folder that it is started from: its screenshots go to the driver's own, which goes too.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play=$(readlink -f "$(dirname "$0")/../play/driver.play")
if ! output=$(cd "$work" && "$drive" "$play" 2>&1); then
    printf 'driver.play failed:\n%s\n' "$output"
    status=1
fi
if [[ -n $(ls -A "$work") ]]; then
    printf 'driver.play left in its working folder:\n%s\n' "$(ls -A "$work")"
    status=1
fi
shot=$(grep -o '^/.*/gallery\.png' <<<"$output" || true)
if [[ -z $shot || -e $shot || -e $(dirname "$shot") ]]; then
    printf 'The screenshot "%s" was not taken in a temporary folder, or was left behind\n' "$shot"
    status=1
fi
exit $status
