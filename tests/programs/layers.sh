#!/bin/bash
# The layer check must pass a tree that keeps to its diagram, and fail, naming the file, for each way of breaking it.
# Usage: layers.sh CHECK-LAYERS
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
status=0

# Writes a header or source file under src/ that includes the given headers.
file() {
    local path=$tree/src/$1
    shift
    mkdir -p "$(dirname "$path")"
    printf '#pragma once\n' >"$path"
    printf '#include "%s"\n' "$@" >>"$path"
}

# A fresh tree: app above ui and services side by side, both above base, whose box holds two folders.
tree() {
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/docs"
    cat >"$tree/docs/architecture.md" <<'DIAGRAM'
```mermaid
flowchart TD
    app["app<br>main"] --> ui & services
    ui --> base
    services["services<br>account, reports"] --> base["core, legacy<br>helpers"]
    base -. loads .-> content[("content/")]
```
DIAGRAM
    file app/Game.h ui/Menu.h core/Ease.h
    file ui/Menu.h core/Ease.h legacy/Tween.h
    file services/Account.h legacy/Tween.h
    file core/Ease.h legacy/Tween.h
    file legacy/Tween.h core/Ease.h
    file core/Call.cpp app/Game.h
}

expect() {
    local wanted=$1 output
    output=$("$check" "$tree" 2>&1)
    local code=$?
    if [[ $wanted == pass ]] && ((code != 0)) || [[ $wanted != pass && ($code == 0 || $output != *"$wanted"*) ]]; then
        printf 'Expected %s, but the check exited with %d and said:\n%s\n' "$wanted" "$code" "$output"
        status=1
    fi
}

tree
expect pass

tree
file core/Scene.h app/Game.h
expect 'src/core/Scene.h:2: includes "app/Game.h", but app/ is not below core/'

tree
file ui/Form.h legacy/Tween.h services/Account.h
expect 'src/ui/Form.h:3: includes "services/Account.h", but services/ is not below ui/'

tree
file tools/Drive.h core/Ease.h
expect 'src/tools/ is not drawn'

exit $status
