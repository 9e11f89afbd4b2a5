#!/bin/bash
# Times whole `quillbox-cli listing ... -o FILE.pdf` processes on generated projects (500
# files of 600 lines: 300,000 lines; 2000 files: 1.2 million): the best wall time of three
# runs, pages per second, the peak memory and the file's size, with the default options and
# with every code and PDF option on.
# Usage: bench/time-pdf.sh BUILD_DIR [FILES...]
# CLI=PROGRAM times another program taking the listing's arguments (build/bench/quillbox_cairo_listing,
# or an older quillbox-cli); TWO_UP=no leaves --two-up out of the options for one without it.
set -euo pipefail
build=${1:?usage: time-pdf.sh BUILD_DIR [FILES...]}
shift
sizes=("${@:-500 2000}")
cli=${CLI:-$build/src/cli/quillbox-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
all="--line-numbers --mono --syntax --index --project-info"
[ "${TWO_UP:-yes}" = no ] || all="$all --two-up"

run() {
    local best= memory= seconds kilobytes
    for _ in 1 2 3; do
        read -r seconds kilobytes < <( { /usr/bin/time -f '%e %M' "$cli" listing "$@" -o "$work/out.pdf" >/dev/null; } 2>&1 | tail -1)
        if [ -z "$best" ] || [ "$(echo "$seconds < $best" | bc)" = 1 ]; then best=$seconds; fi
        memory=$kilobytes
    done
    local pages
    pages=$(pdfinfo "$work/out.pdf" | awk '/^Pages:/ { print $2 }')
 printf '%6s %8.2f %8.0f %8d %10d\n' "$pages" "$best" "$(echo "$pages / $best" | bc -l)" "$memory" "$(stat -c %s "$work/out.pdf")"
}

printf '%-8s %-8s %6s %8s %8s %8s %10s\n' files options pages seconds pages/s peak-KB bytes
for files in ${sizes[*]}; do
    project=$("$build/bench/quillbox_generate_project" "$work/p$files" "$files")
    printf '%-8s %-8s' "$files" default; run "$project"
    # shellcheck disable=SC2086
    printf '%-8s %-8s' "$files" all; run "$project" $all
    rm -rf "$work/p$files"
done
