#!/bin/bash
# Times whole `quillbox-cli site` processes on the generated projects: 175 files of about
# 81,000 lines, and 500 files of 300,000 lines. Each site goes into a new folder; its size is
# told against the sources' bytes.
# Usage: bench/time_site.sh [BUILD_FOLDER]   (build by default)
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/quillbox_generate_project" "$work/large" 175 463 20 > /dev/null
"$build/bench/quillbox_generate_project" "$work/largest" > /dev/null
for project in large largest; do
    lines=$(cat "$work/$project"/*.frm "$work/$project"/*.bas "$work/$project"/*.cls | wc -l)
    for run in 1 2 3; do
        /usr/bin/time -f "$project ($lines lines), run $run: %e s elapsed, %U s user, %S s system, %M KB at most" \
            "$build/src/cli/quillbox-cli" site "$work/$project/Generated.vbp" -o "$work/$project-site-$run"
    done
    sources=$(cat "$work/$project"/*.frm "$work/$project"/*.bas "$work/$project"/*.cls | wc -c)
    site=$(find "$work/$project-site-1" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
    echo "$project: $(find "$work/$project-site-1" -type f | wc -l) files, $site bytes," \
        "$(awk -v s="$site" -v c="$sources" 'BEGIN { printf "%.1f", s / c }') times the sources' $sources"
done
