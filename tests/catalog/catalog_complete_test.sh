#!/usr/bin/env bash
# Every text the sources mark for translation has a translation in every shipped catalog:
# a text added without one, or left fuzzy or empty, fails here with its file and line.
# Usage: catalog_complete_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cd "$source_dir"
find src -name '*.cpp' -o -name '*.h' | sort > "$scratch/sources"
xgettext --from-code=UTF-8 --language=C++ -k_ -kwxTRANSLATE -kwxPLURAL:1,2 \
  -f "$scratch/sources" -o "$scratch/kestrel.pot"
marked="$(grep -c '^msgid ' "$scratch/kestrel.pot")"
# The header entry is one msgid of its own; far fewer than this means the extraction broke.
[ "$marked" -gt 100 ] || { echo "only $marked texts found in the sources" >&2; exit 1; }

status=0
for catalog in res/po/*/kestrel.po; do
  if msgcmp "$catalog" "$scratch/kestrel.pot" 2>"$scratch/missing"; then
    echo "$catalog: all $((marked - 1)) texts translated"
  else
    # msgcmp names lines of the throw-away template: show the source place and text instead.
    grep -oE 'kestrel\.pot:[0-9]+: this message is used' "$scratch/missing" | cut -d: -f2 |
      while read -r line; do
        # The entry: its "#:" places, then its msgid lines, up to the msgstr at $line.
        head -n "$((line - 1))" "$scratch/kestrel.pot" | tac | sed '/^#: /q' | tac | grep -v '^#,'
      done >&2
    grep -E 'untranslated|fuzzy' "$scratch/missing" >&2 || true
    echo "$catalog lacks translations" >&2
    status=1
  fi
done
exit $status
