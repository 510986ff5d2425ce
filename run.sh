#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brasswick.
#   ./run.sh              the demo register in ./demo-data/ (created on first use)
#   ./run.sh -d DIR       the register in DIR
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# Only what runs here: the program, the tool that makes the demo register,
# the help pages and the translations; ./test.sh builds the rest.
scripts/build.sh brasswick brasswick-admin brasswick_data brasswick_translations

data_dir=""
if [ "${1:-}" = "-d" ]; then
  data_dir="${2:?usage: ./run.sh [-d DIR]}"
fi
if [ -z "$data_dir" ]; then
  data_dir="$PWD/demo-data"
  if [ ! -f "$data_dir/brasswick.mdb" ]; then
    mkdir -p "$data_dir"
    build/bin/brasswick-admin demo "$data_dir"
  fi
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # Qt's own VNC platform listens on every interface; a virtual X display shared
  # by a VNC server that listens on loopback only keeps the register private.
  Xvfb :57 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=:57
  sleep 1
  x11vnc -display :57 -localhost -rfbport 5900 -forever -shared -quiet -bg >/dev/null 2>&1
  echo "No display found: Brasswick is shown over VNC. Connect a VNC viewer to 127.0.0.1:5900."
fi
build/bin/brasswick -d "$data_dir"
