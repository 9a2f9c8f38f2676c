#!/usr/bin/env bash
# Checks that every include in src/ points down the layers: a folder may
# include from itself and from folders below it in the list, never above.
# The first group feeds qimora_core (no widgets), the second qimora_gui.
# Folders on one rung (ssc c11x5 pk10) stay out of each other.
set -euo pipefail
cd "$(dirname "$0")/.."

rungs=(
  platform common lottery "ssc c11x5 pk10" plays online settings tools
  widgets toast platform_qt panels toolbox window
)

declare -A rung_of
i=0
for r in "${rungs[@]}"; do
  for d in $r; do rung_of[$d]=$i; done
  i=$((i + 1))
done

status=0
for dir in src/*/; do
  d=$(basename "$dir")
  if [ -z "${rung_of[$d]:-}" ]; then
    echo "src/$d is in no layer: add it to tools/check-layers.sh" >&2
    status=1
    continue
  fi
  while IFS=: read -r file target; do
    t=${target%%/*}
    [ "$t" = "$d" ] && continue
    if [ -z "${rung_of[$t]:-}" ]; then
      echo "$file includes $target from a folder in no layer" >&2
      status=1
    elif [ "${rung_of[$t]}" -ge "${rung_of[$d]}" ]; then
      echo "$file includes $target: src/$t is not below src/$d" >&2
      status=1
    fi
  done < <(grep -oE '^#include "[a-z0-9_]+/[^"]+"' "$dir"*.h "$dir"*.cpp 2>/dev/null |
           sed -E 's/:#include "([^"]+)"/:\1/')
done
[ $status -eq 0 ] && echo "includes point down the layers"
exit $status
