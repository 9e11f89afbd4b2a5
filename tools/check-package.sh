#!/bin/bash
# Checks the Debian package as a packager would: builds it from BUILD (a configured and built
# tree of SOURCE), unpacks it into a temporary root, runs the unpacked quillbox-cli, validates
# the desktop entry, the file types and the AppStream data, renders the manual pages, checks
# that they and the bash completion name every command and option of `quillbox-cli --help`,
# and runs lintian.
set -euo pipefail
if (($# != 2)); then
    echo "usage: check-package.sh BUILD SOURCE" >&2
    exit 2
fi
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/quillbox_*.deb)
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share

# The unpacked programs, with the PDF module found where the package put it.
cli=$root/usr/bin/quillbox-cli
[[ -x $root/usr/bin/quillbox ]] || fail "the package has no usr/bin/quillbox"
"$cli" --version | grep -qx "QuillBox [0-9.]*" || fail "quillbox-cli --version: $("$cli" --version)"
"$cli" listing "$source/examples/StockKeeper.vbp" -o - >"$work/listing.pdf"
[[ $(head -c 5 "$work/listing.pdf") == "%PDF-" ]] || fail "the unpacked quillbox-cli made no PDF"

# Desktop entry, file types, AppStream.
desktop=("$share"/applications/*.desktop)
validation=$(desktop-file-validate "${desktop[@]}" 2>&1) || fail "desktop-file-validate: $validation"
[[ -z $validation ]] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "appstreamcli validate failed"
mkdir -p "$work/mime/packages"
cp "$share"/mime/packages/*.xml "$work/mime/packages/"
XDG_DATA_DIRS=$work update-mime-database "$work/mime" || fail "update-mime-database refused the file types"
# The contents tell a VB3 project from a makefile and a VB class from a TeX class.
cp /usr/share/mime/packages/freedesktop.org.xml "$work/mime/packages/"
XDG_DATA_DIRS=$work update-mime-database "$work/mime" >/dev/null 2>&1
mkdir "$work/files"
printf 'all:\n\techo\n' >"$work/files/build.mak"
printf 'FORM1.FRM\r\nProjWinSize=1,2\r\n' >"$work/files/old.mak"
printf 'RSTEIN.FRM\r\nSPIEL.BAS\r\nTitle=Spiel\r\nExeName=RSTEIN.EXE\r\n' >"$work/files/bare.mak"
printf '\\documentclass{article}\n' >"$work/files/tex.cls"
cp "$source"/examples/{StockKeeper.vbp,frmMain.frm,Inventory.bas,StockItem.cls,frmMain.frx} "$work/files/"
for expected in StockKeeper.vbp:text/x-vb-project frmMain.frm:text/x-vb-form Inventory.bas:text/x-vb-module \
    StockItem.cls:text/x-vb-class frmMain.frx:application/x-vb-frx old.mak:text/x-vb-make-project bare.mak:text/x-vb-make-project \
    build.mak:text/x-makefile tex.cls:text/x-tex; do
    file=${expected%%:*}
    type=$(XDG_DATA_DIRS=$work XDG_DATA_HOME=$work/none gio info -a standard::content-type "$work/files/$file" |
        sed -n 's/^ *standard::content-type: //p')
    [[ $type == "${expected#*:}" ]] || fail "$file is $type, not ${expected#*:}"
done
for type in $(sed -n 's/^MimeType=//p' "${desktop[@]}" | tr ';' ' '); do
    [[ -f $work/mime/${type}.xml ]] || fail "the desktop entry's $type is not among the package's file types"
done
for size in 16 22 24 32 48 64 128 256; do
    [[ -f $share/icons/hicolor/${size}x${size}/apps/quillbox.png ]] || fail "no ${size}x${size} icon"
done
[[ -f $share/icons/hicolor/scalable/apps/quillbox.svg ]] || fail "no scalable icon"
[[ -f $share/doc/quillbox/README.md.gz && ! -e $share/doc/quillbox/README.md ]] || fail "the README is not compressed"
# The SARIF findings' rules link to the help page the package installs.
help_uri=$("$cli" counsel "$source/examples/StockKeeper.vbp" --format sarif |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["runs"][0]["tool"]["driver"]["rules"][0]["helpUri"])')
help_page=${help_uri#file://}
help_page=${help_page%%#*}
grep -q "id=\"${help_uri##*#}\"" "$root$help_page" || fail "the SARIF rules' help $help_uri is not in the package"

# Manual pages: rendered without a warning.
for page in quillbox quillbox-cli; do
    file=$share/man/man1/$page.1.gz
    [[ -f $file ]] || fail "no manual page $page.1.gz"
    warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man $page: $warnings"
done

# Every command and option of the usage text is in the manual page and the completion.
usage=$("$cli" --help)
manual=$(gzip -dc "$share/man/man1/quillbox-cli.1.gz" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
completion=$share/bash-completion/completions/quillbox-cli
[[ -f $completion ]] || fail "no bash completion"
rendered=$(MANWIDTH=200 man -l "$share/man/man1/quillbox-cli.1.gz" 2>/dev/null)
while read -r command; do
    grep -q "^ *quillbox-cli $command\b" <<<"$rendered" || fail "the manual page has no synopsis of '$command'"
    for word in $command; do
        grep -qw -- "$word" "$completion" || fail "the completion does not offer '$word'"
    done
done < <(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\( [a-z][a-z-]*\)\?\).*/\1/p' <<<"$usage" | sort -u)
for option in $(grep -oE -- '(^|[][ (|])--?[a-z][a-z-]*' <<<"$usage" | sed 's/^[][ (|]*//' | sort -u); do
    grep -q -- "$option\b" <<<"$manual" || fail "the manual page does not name $option"
    grep -q -- "$option\b" "$completion" || fail "the completion does not offer $option"
done

# The completion at work, in a shell with bash-completion loaded.
completes() {
    local line=$1 expected=$2
    local got
    got=$(cd "$source/examples" && bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        COMP_LINE=$2
        COMP_POINT=${#COMP_LINE}
        read -ra COMP_WORDS <<<"$COMP_LINE"
        [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _quillbox_cli
        printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$completion" "$line")
    [[ $got == "$expected" ]] || fail "completing '$line' gave '$got', not '$expected'"
}
completes "quillbox-cli li" "linker listing "
completes "quillbox-cli frx " "extract list replace-icon textconv "
completes "quillbox-cli stats frm" "frmAbout.frm frmMain.frm "
completes "quillbox-cli frx list " "Controls frmMain.frx "
completes "quillbox-cli listing StockKeeper.vbp --proc-" "--proc-bold --proc-large --proc-new-page "
completes "quillbox-cli report linker StockKeeper.vbp --paper " "a4 letter "
completes "quillbox-cli check . --format " "json text "
completes "quillbox-cli counsel StockKeeper.vbp --format=s" "sarif "

# lintian: no error and no warning; nothing runs ldconfig (no library is linked to).
[[ -z $(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'post(inst|rm)') ]] || fail "the package has maintainer scripts"
status=0
report=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v "running with root privileges" <<<"$report" || true
((status == 0)) || fail "lintian found errors or warnings"
echo "check-package: $(basename "$deb") passes"
