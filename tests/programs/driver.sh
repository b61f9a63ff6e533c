#!/bin/bash
# The driver must fail, naming the line, whenever a play goes wrong. Usage: driver.sh CASTELLUNE-DRIVE
set -uo pipefail
drive=$1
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
exit $status
