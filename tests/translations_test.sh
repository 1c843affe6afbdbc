#!/usr/bin/env bash
# The studio's Qt Linguist files are in step with its sources and the table of settings:
# every word the studio shows has a translation in each language, with its %1, %2 ...
set -u
doc=${1:?usage: translations_test.sh PATH_TO_TRELVIN_SETTINGS_DOC SOURCE_DIR}
root=${2:?usage: translations_test.sh PATH_TO_TRELVIN_SETTINGS_DOC SOURCE_DIR}
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || { echo "no python3: skipped"; exit 77; }
words=$(mktemp)
trap 'rm -f "$words"' EXIT
"$doc" strings >"$words" || { echo "FAIL: trelvin-settings-doc strings"; exit 1; }
"$python" "$root/tools/translations.py" check "$words" || { echo "FAIL: the translations are not in step"; exit 1; }
echo "translations in step"
