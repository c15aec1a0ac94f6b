#!/usr/bin/env bash
# Installs what building, running and testing Mensurix needs, with apt-get, only when something is missing.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  libfontconfig-dev libicu-dev fonts-wine fonts-dejavu-core
  xvfb xauth desktop-file-utils
  python3 iso-codes python3-phonenumbers unicode-cldr-core dtv-scan-tables
  locales tzdata
  units
  xdg-utils xdotool openbox x11-utils
  ca-certificates
  dpkg-dev lintian appstream
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; install them as root, from the source folder: sudo bash tools/deps.sh" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
