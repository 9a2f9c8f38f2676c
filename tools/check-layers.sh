#!/usr/bin/env bash
# Checks that every include in src/ points down the layers of src/layers.txt:
# a folder may include from itself and from folders on lower rungs, never
# from above or from a sibling on its own rung. The build refuses such an
# include too (cmake/layers.cmake gives each folder only the folders below
# it); this script also names the spellings a compiler cannot judge:
#   "../window/fmain.h"   a path out of the folder (it would find the file)
#   <window/fmain.h>      the program's header written as a system one
#   <QtWidgets/QWidget>   a GUI module in a core folder (qimora_core links
#                         QtCore and QtNetwork only)
# and that every folder of src/ is in exactly one layer.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rung_of
i=0
while read -r line; do
  case $line in '' | '#'*) continue ;; esac
  for d in $line; do
    if [ -n "${rung_of[$d]:-}" ]; then
      echo "src/layers.txt names $d twice" >&2
      exit 1
    fi
    rung_of[$d]=$i
  done
  i=$((i + 1))
done < src/layers.txt

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]*)[">]'
status=0
fail() { echo "$*" >&2; status=1; }

for d in "${!rung_of[@]}"; do
  [ -d "src/$d" ] || fail "src/layers.txt names $d, which is not a folder of src/"
done

for dir in src/*/; do
  d=$(basename "$dir")
  if [ -z "${rung_of[$d]:-}" ]; then
    fail "src/$d is in no layer: add it to src/layers.txt"
    continue
  fi
  core=0
  grep -q 'target_sources(qimora_core' "$dir/CMakeLists.txt" 2>/dev/null && core=1
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    where="$file:$line"
    if [[ $text =~ $include_re ]]; then
      quote=${BASH_REMATCH[1]}
      target=${BASH_REMATCH[2]}
    else
      continue
    fi
    if [[ /$target/ == */../* || /$target/ == */./* ]]; then
      fail "$where includes $target: name the header by its path from src/"
      continue
    fi
    t=${target%%/*}
    if [ "$quote" = "<" ]; then
      if [ -n "${rung_of[$t]:-}" ] && [ "$t" != "$target" ]; then
        fail "$where includes <$target>: the program's headers are included with \"...\""
      elif [ $core = 1 ] && [[ $target =~ ^(QtGui|QtWidgets|QtOpenGL|QtPrintSupport)(/|$) ]]; then
        fail "$where includes <$target>: src/$d feeds qimora_core, which has no GUI module"
      fi
      continue
    fi
    [ "$t" = "$target" ] && continue  # a header of the folder itself, e.g. "gbk_table.inc"
    [ "$t" = "$d" ] && continue
    if [ -z "${rung_of[$t]:-}" ]; then
      fail "$where includes $target from a folder in no layer"
    elif [ "${rung_of[$t]}" -ge "${rung_of[$d]}" ]; then
      fail "$where includes $target: src/$t is not below src/$d"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$dir"*.h "$dir"*.cpp "$dir"*.inc 2>/dev/null || true)
done
[ $status -eq 0 ] && echo "includes point down the layers"
exit $status
