#!/bin/sh
# Runs an editor headless as the language server's client on a copy of a fixture project
# and compares the lines it wrote with the expected ones.
# Usage: run-editor-client.sh neovim|emacs QUILLBOX_CLI FIXTURE_FOLDER EXPECTED_FILE
set -eu
editor=$1 cli=$2 fixture=$3 expected=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy outside any git work tree, so that the editor's project is the fixture's folder.
cp -R "$fixture" "$work/project"
# Neither the editor nor the server reads the user's settings.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_STATE_HOME="$work/home/state" XDG_CACHE_HOME="$work/home/cache"
mkdir -p "$HOME"
export QUILLBOX_CLI="$cli" FIXTURE="$work/project" OUT="$work/answers.txt"
cd "$work"
case $editor in
neovim) timeout 60 nvim --headless -u NONE -i NONE -n -c "luafile $here/neovim-client.lua" 2>"$work/log" ;;
emacs) timeout 60 emacs --batch -Q -l "$here/emacs-client.el" 2>"$work/log" ;;
esac || { cat "$work/log"; exit 1; }
diff -u "$expected" "$OUT"
