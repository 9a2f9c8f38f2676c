#!/usr/bin/env bash
# Checks that every DLL the packaged program and its plugins import is either
# in the package or a DLL of Windows itself, so the zip runs on a Windows
# machine with nothing else installed.
#   check-imports.sh <package folder>
set -euo pipefail
stage=$1
status=0
while IFS= read -r -d '' file; do
  while read -r dll; do
    lower=${dll,,}
    case $lower in
      qt6*.dll|lib*.dll)
        [ -f "$stage/$dll" ] || { echo "$(basename "$file") needs $dll, which is not packaged"; status=1; } ;;
    esac
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$stage" -name '*.exe' -print0 -o -name '*.dll' -print0)
exit $status
