#!/usr/bin/env bash
# Includes point down only: each room includes its own headers and those of the rooms
# below it, never one above (the order the build's libraries link in).
set -u
source_dir=${1:?usage: rooms_test.sh SOURCE_DIR}
source "$(dirname "$0")/check.sh"

# ROOM: the rooms it may include besides itself.
declare -A below=(
  [io]=""
  [kit]=""
  [gfx]=""
  [resources]="kit"
  [crawl]="gfx kit"
  [shell]="crawl gfx kit resources"
  [scene]="crawl gfx kit io"
  [engine]="scene crawl gfx kit io"
  [export]="engine scene crawl gfx kit io"
  [api]="engine scene crawl gfx kit io resources"
  [render]="export engine scene crawl gfx kit io resources"
  [studio]="export engine scene crawl gfx kit io resources"
)
for room in "${!below[@]}"; do
  allowed=" $room ${below[$room]} "
  wrong=$(grep -rnoE '^#include "[a-z0-9]+/' "$source_dir/$room" --include='*.cpp' --include='*.h' |
    while IFS=: read -r file line include; do
      included=${include#\#include \"}
      included=${included%/}
      [[ $allowed == *" $included "* ]] || echo "${file#"$source_dir"/}:$line includes $included/"
    done)
  check "$room/ includes only ${below[$room]:-itself}" '[ -z "$wrong" ] || { echo "$wrong" >&2; false; }'
done
finish "every room includes only the rooms below it"
