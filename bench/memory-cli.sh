#!/bin/bash
# The most memory and the elapsed time of whole quillbox-cli processes (median of RUNS runs,
# 3 by default), their output thrown away as it comes:
#  - stats, counsel, counsel --format sarif, linker, linker --format json and metrics on the
#    generated project of 8000 files and 4.8 million lines (146 MB of sources);
#  - linker on one module of 120 procedures whose names of 19,881 to 20,000 letters all lie
#    inside the longest, which every procedure calls (a report of 570 MB);
#  - frx textconv and frx list on 40 MB of zero bytes (20 million records of two bytes), and
#    frx list on 54 MB of pictures of one byte (4 million records of 13 bytes).
# Usage: bench/memory-cli.sh BUILD_DIR [FILES]   (FILES: of the generated project, 8000)
set -euo pipefail
build=${1:?usage: memory-cli.sh BUILD_DIR [FILES]}
files=${2:-8000}
runs=${RUNS:-3}
cli=$build/src/cli/quillbox-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "SECONDS PEAK_MB" of one run.
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null
    awk '{ printf "%.2f %d\n", $1, $2 / 1024 }' "$work/time"
}

# The median run's seconds and peak, by seconds and by peak apart.
median() {
    local samples=()
    for _ in $(seq "$runs"); do samples+=("$(measure "$@")"); done
    local seconds peak
    seconds=$(printf '%s\n' "${samples[@]}" | cut -d' ' -f1 | sort -n | sed -n "$(((runs + 1) / 2))p")
    peak=$(printf '%s\n' "${samples[@]}" | cut -d' ' -f2 | sort -n | sed -n "$(((runs + 1) / 2))p")
    printf '%8s s %6s MiB' "$seconds" "$peak"
}

row() {
    local name=$1
    shift
    printf '%-24s %s\n' "$name" "$(median "$@")"
}

project=$("$build/bench/quillbox_generate_project" "$work/generated" "$files")
sources=$(cat "$work/generated"/*.frm "$work/generated"/*.bas "$work/generated"/*.cls | wc -c)
echo "generated project: $files files, $((sources / 1000000)) MB of sources"
row stats "$cli" stats "$project"
row counsel "$cli" counsel "$project"
row "counsel --format sarif" "$cli" counsel "$project" --format sarif
row linker "$cli" linker "$project"
row "linker --format json" "$cli" linker "$project" --format json
row metrics "$cli" metrics "$project"
rm -rf "$work/generated"

mkdir "$work/long"
awk 'BEGIN {
    ORS = "\r\n"
    for (i = 0; i < 20000; ++i) longest = longest "A"
    print "Attribute VB_Name = \"LongNames\""
    for (k = 1; k <= 120; ++k) print "Public Sub " substr(longest, 1, 19880 + k) "()\r\n    " longest "\r\nEnd Sub"
}' > "$work/long/Long.bas"
printf 'Type=Exe\r\nModule=LongNames; Long.bas\r\nName="LongNames"\r\n' > "$work/long/Long.vbp"
row "linker, long names" "$cli" linker "$work/long/Long.vbp"

head -c 40000000 /dev/zero > "$work/zero.frx"
row "frx textconv, 40 MB" "$cli" frx textconv "$work/zero.frx"
row "frx list, 40 MB" "$cli" frx list "$work/zero.frx"

printf '\x09\x00\x00\x00lt\x00\x00\x01\x00\x00\x00X' > "$work/pictures.frx"
for _ in $(seq 22); do cat "$work/pictures.frx" "$work/pictures.frx" > "$work/twice.frx" && mv "$work/twice.frx" "$work/pictures.frx"; done
row "frx list, pictures" "$cli" frx list "$work/pictures.frx"
