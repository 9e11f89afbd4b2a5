#!/bin/bash
# Times whole quillbox-cli commands on generated projects of 75k, 300k, 1.2M and 4.8M
# lines (125, 500, 2000 and 8000 files of 600 lines): the best wall time of three runs.
# Usage: bench/time-cli.sh BUILD_DIR [FILES...]
set -euo pipefail
build=${1:?usage: time-cli.sh BUILD_DIR [FILES...]}
shift
sizes=("${@:-125 500 2000 8000}")
cli=$build/src/cli/quillbox-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

best() {
    local best=
    for _ in 1 2 3; do
        local start end
        start=$(date +%s.%N)
        "$@" >/dev/null
        end=$(date +%s.%N)
        best=$(echo "$end - $start" | bc | awk -v b="$best" '{ print (b == "" || $1 < b) ? $1 : b }')
    done
    printf '%.2f' "$best"
}

printf '%-6s %8s %8s %8s %8s %8s\n' files counsel sarif linker json metrics
for files in ${sizes[*]}; do
    project=$("$build/bench/quillbox_generate_project" "$work/p$files" "$files")
    printf '%-6s %8s %8s %8s %8s %8s\n' "$files" "$(best "$cli" counsel "$project")" \
        "$(best "$cli" counsel "$project" --format sarif)" "$(best "$cli" linker "$project")" \
        "$(best "$cli" linker "$project" --format json)" "$(best "$cli" metrics "$project")"
    rm -rf "$work/p$files"
done
