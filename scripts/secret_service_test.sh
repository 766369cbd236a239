#!/usr/bin/env bash
# Runs the Secret Service cases of the given test program under a private session bus, with a GNOME keyring daemon of
# its own unlocked by an empty password, so that no test reaches the user's keyring. Fails when the bus or the daemon
# cannot start: the cases are never skipped in silence.
set -euo pipefail
program=$1
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  echo "dbus-run-session and gnome-keyring-daemon are needed (scripts/packages.txt)" >&2
  exit 1
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- bash -c '
  set -euo pipefail
  # An empty password, ended by a line break (without one the daemon asks through a prompter window).
  if ! printf "\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null; then
    echo "gnome-keyring-daemon could not start" >&2
    exit 1
  fi
  output=$(TOVREL_SECRET_SERVICE=1 "$1" --gtest_filter="SecretServiceStore.*" 2>&1) || { echo "$output"; exit 1; }
  echo "$output"
  # Every case ran: none skipped, none missing.
  if grep -q "SKIPPED" <<<"$output" || ! grep -q "\[  PASSED  \] 2 tests" <<<"$output"; then exit 1; fi
' bash "$program"
