#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent and quiet when everything is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libglm-dev libbullet-dev librecast-dev nlohmann-json3-dev
  libsdl2-dev libepoxy-dev libstb-dev libcurl4-openssl-dev libfreetype-dev fonts-wqy-microhei fonts-dotgothic16
  clang libclang-rt-14-dev
  xvfb libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
