#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, only when
# something is missing. With --fuzz, also clang and its libFuzzer runtime
# for tools/fuzz.sh.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          fonts-wqy-microhei qt6-base-private-dev qt6-translations-l10n libxcb1-dev xvfb
          dpkg-dev file desktop-file-utils appstream lintian man-db clang-format)
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
