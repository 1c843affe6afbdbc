#!/usr/bin/env bash
# The references in docs/ are the ones the table of settings makes: each file's part between
# its two "settings reference" marks is what trelvin-settings-doc prints for it.
set -u
generator=${1:?usage: docs_test.sh TRELVIN_SETTINGS_DOC SOURCE_DIR}
source_dir=${2:?usage: docs_test.sh TRELVIN_SETTINGS_DOC SOURCE_DIR}
source "$(dirname "$0")/check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# committed FILE: the lines between the marks.
committed() {
  sed -n '/^<!-- settings reference: begin/,/^<!-- settings reference: end/p' "$1" | sed '1d;$d'
}

for pair in "scene:docs/reference/scene-format.md" "options:docs/user/renderer.md"; do
  mode=${pair%%:*} file=${pair#*:}
  "$generator" "$mode" >"$work/$mode.md"
  committed "$source_dir/$file" >"$work/$mode.committed"
  check "$file holds the table's $mode reference (make it with: trelvin-settings-doc $mode)" \
    'diff -u "$work/$mode.committed" "$work/$mode.md" >&2'
done
finish "the references are the table's"
