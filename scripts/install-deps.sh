#!/usr/bin/env bash
# Installs the Debian 12 packages Brasswick needs to build, test and run,
# skipping the work when everything is already there.
set -euo pipefail

# What a plain Release build needs (the README's install command), what the
# program needs to run, and what the developer build, its tests, benchmarks and
# fuzz targets and ./run.sh need beside them.
build_packages=(
  build-essential cmake
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libsqlite3-dev libpq-dev libcups2-dev libcurl4-openssl-dev libzint-dev qt6-charts-dev
  libqt6opengl6-dev
)
# DejaVu draws the Arabic, Hebrew, Greek and Cyrillic names Liberation lacks,
# Droid Sans Fallback the Chinese, Japanese and Korean ones. Qt's own
# translations make the standard dialogs speak the user's language.
run_packages=(
  qt6-qpa-plugins libqt6help6 libqt6sql6-sqlite fonts-liberation2 fonts-dejavu-core
  fonts-droid-fallback libpq5 libcurl4 libzint2.11 libqt6charts6 qt6-translations-l10n
)
developer_packages=(
  pkg-config clang-format clang-tidy
  clang libclang-rt-14-dev
  libbenchmark-dev
  sqlite3 poppler-utils
  cups-daemon cups-client cups-filters
  postgresql-15 postgresql-client-15
  python3-aiosmtpd openssl zbar-tools
  desktop-file-utils appstream
  lintian
  xvfb x11vnc
  locales
)
packages=("${build_packages[@]}" "${run_packages[@]}" "${developer_packages[@]}")

# The tests run under en_US.UTF-8; the machine must know that locale.
locales_needed=(en_US.UTF-8)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

generate_locales() {
  local wanted=()
  for l in "${locales_needed[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || wanted+=("$l")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  for l in "${wanted[@]}"; do
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      "${sudo_cmd[@]}" sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo_cmd[@]}" locale-gen >/dev/null
}

# The tests start a PostgreSQL cluster of their own; the package's usual
# cluster, made and started at install, would only sit beside it.
no_default_cluster() {
  local conf=/etc/postgresql-common/createcluster.d/brasswick-tests.conf
  [ -e "$conf" ] && return 0
  "${sudo_cmd[@]}" mkdir -p "$(dirname "$conf")"
  echo "create_main_cluster = false" | "${sudo_cmd[@]}" tee "$conf" >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  generate_locales
  exit 0
fi

echo "Installing: ${missing[*]}"
no_default_cluster
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
generate_locales
