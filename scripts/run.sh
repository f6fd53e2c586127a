#!/usr/bin/env bash
# Sets up, builds the calculator and the installer launcher with their data, and starts the
# calculator.
set -euo pipefail
cd "$(dirname "$0")/.."

# Whether an X or Wayland display is set and answers. A display named in a form not known
# here counts as reachable: the calculator itself then tells.
display_reachable() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket="$WAYLAND_DISPLAY"
    [[ "$socket" == /* ]] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
    [ -S "$socket" ] && return 0
  fi
  [ -n "${DISPLAY:-}" ] || return 1
  local host="${DISPLAY%%:*}" number="${DISPLAY#*:}"
  number="${number%%.*}"
  [[ "$DISPLAY" == *:* && "$number" =~ ^[0-9]+$ ]] || return 0
  if [ -z "$host" ] || [ "$host" = unix ]; then
    [ -S "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null
  else
    timeout 3 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
  fi
}

if ! display_reachable; then
  echo "Ostrel Calculator needs a graphical desktop session (an X or Wayland display); without one, run the tests headless with: bash scripts/test.sh" >&2
  exit 1
fi

bash scripts/setup.sh Quorvat Quorvatset ostrel_assets
# From its own folder, so the file dialogs first open beside its settings and tape.
cd build/bin
exec ./Quorvat
