#!/usr/bin/env bash
# The bash completion for trelvin-render, run on the built program: option names, file
# names for file options, the fixed values, and --option=value.
set -u
render=$(realpath "${1:?usage: completion_test.sh TRELVIN_RENDER COMPLETION_SCRIPT}")
script=$(realpath "${2:?usage: completion_test.sh TRELVIN_RENDER COMPLETION_SCRIPT}")
source "$(dirname "$0")/../check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch story.txt notes.md
mkdir frames

source "$script"
check "registered for trelvin-render" '[[ "$(complete -p trelvin-render)" == *"-F _trelvin_render"* ]]'

# complete WORD...: the completions for the command line "trelvin-render WORD...", the
# last word being the one under the cursor, sorted, on one line.
complete_line() {
  COMP_WORDS=("$render" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _trelvin_render
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# Every option --help lists, each once, for an empty word and after a flag or a value.
all=$("$render" --help | grep -oE '^ {2}--[a-z0-9-]+' | tr -d ' ' | sort -u | tr '\n' ' ' | sed 's/ $//')
check "--help lists options" '[ "$(wc -w <<<"$all")" -gt 20 ]'
for line in '' '--force|' '--size|320x200|' '--text|-|'; do
  IFS='|' read -ra words <<<"$line|"
  got=$(complete_line "${words[@]}")
  check "every option after '${line//|/ }'" '[ "$got" = "$all" ]'
done

# WORDS (| between words, the last one under the cursor) -> the completions expected.
while IFS='>' read -r line expected; do
  IFS='|' read -ra words <<<"$line|"
  got=$(complete_line "${words[@]}")
  check "'${line//|/ }' -> '$expected'" '[ "$got" = "$expected" ]'
done <<'EOF'
--al>--align
--fr>--frame --frames
--align|>center justify left right
--align|j>justify
--align|=|>center justify left right
--align|=|ri>right
--align=ri>--align=right
--quality|>best draft good
--encoding|>cp1251 utf-8
--duration|>audio
--duration|1|--dur>--duration
--picture|n>none notes.md
--text|>- frames notes.md story.txt
--text|st>story.txt
--subtitles|>frames notes.md story.txt
--out|fr>frames
--size|>
--angle|3>
--force|=|>
EOF

finish "completion: options, files and values"
