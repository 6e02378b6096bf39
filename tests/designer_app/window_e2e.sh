#!/usr/bin/env bash
# The designer in a real window: starts a private X server (Xvfb), opens the designer on a new
# form file, turns the palette to its last page ("Data Controls") with Ctrl+Shift+Tab, places
# the data-aware edit by a click on the form, gives it a DataField through the object
# inspector, saves with Ctrl+S and checks the file. Every process it starts is stopped on the
# way out.
#
# Where things are (window coordinates, fixed by the window's layout): the command bar is 28
# pixels high, the palette below it has 20-pixel tabs and its buttons 30 pixels wide from x 36
# (after the arrow) on the page at y 52..80; the design surface starts at (280, 86) and the form
# 8 pixels inside it; the inspector lies below the component tree on the left, from y 290.
set -euo pipefail
designer=$1
tmp=$(mktemp -d /tmp/vrqdesigner-e2e-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done

. "$(dirname "$0")/../support/xsession.sh"
start_private_x 1280x800
export XDG_CONFIG_HOME=$tmp/config

form=$tmp/e2e.form
"$designer" "$form" >"$tmp/designer.log" 2>&1 &
pids+=($!)
# The window once it is shown (its title changes as it comes up, so it is looked up again).
wid=""
for _ in $(seq 300); do
  wid=$(xdotool search --onlyvisible --name "Form designer" 2>/dev/null | tail -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "the designer window did not appear"; cat "$tmp/designer.log" "$tmp/xvfb.log"; exit 1; }
sleep 0.5
wid=$(xdotool search --onlyvisible --name "Form designer" 2>/dev/null | tail -1 || true)
[ -n "$wid" ] || { echo "the designer window went away"; cat "$tmp/designer.log"; exit 1; }

# Keys reach the window only while it has the input focus (there is no window manager to give
# it): asked for, and checked, before every key.
focus() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$wid" ] && return 0
    xdotool windowfocus "$wid" 2>/dev/null || true
    sleep 0.1
  done
  echo "the designer window does not get the focus"; exit 1
}
# Waits (up to 10 s) until the window's title ends so.
title_ends() {
  for _ in $(seq 100); do
    case "$(xdotool getwindowname "$wid" 2>/dev/null || true)" in *"$1") return 0 ;; esac
    sleep 0.1
  done
  echo "the title is '$(xdotool getwindowname "$wid" 2>/dev/null || true)', not ending '$1'"
  cat "$tmp/designer.log"; exit 1
}
sleep 0.5

# The first tab, then back round to the last page; its first class is the data-aware edit.
xdotool mousemove --window "$wid" 12 38 click 1
sleep 0.3
focus
xdotool key --delay 60 ctrl+shift+Tab
sleep 0.3
xdotool mousemove --window "$wid" 51 66 click 1
sleep 0.3
# On the form at (40, 40): the grid keeps it there.
xdotool mousemove --window "$wid" 328 134 click 1
title_ends " *"  # placed: the form has unsaved changes

# The inspector shows the new edit: its DataField row (the 20th, 18 pixels each below the
# inspector's 20-pixel tabs at y 290) takes the name in its value column (from x 100).
xdotool mousemove --window "$wid" 120 661 click 1
sleep 0.5
focus
xdotool key --delay 60 ctrl+a
xdotool type --delay 60 "Name"
xdotool key --delay 60 Return
sleep 0.3
focus
xdotool key --delay 60 ctrl+s
title_ends "e2e.form"  # saved: the mark is gone

if ! grep -q "DataField = 'Name'" "$form" 2>/dev/null; then
  echo "the saved form:"; cat "$form" 2>/dev/null || echo "(none)"
  cat "$tmp/designer.log"
  exit 1
fi
grep -q "object VRQNKTDbEdit1: TVRQNKTDbEdit" "$form" || { cat "$form"; exit 1; }
grep -q "    Left = 40" "$form" || { cat "$form"; exit 1; }
echo "saved $(grep -c '^ *object ' "$form") objects with DataField = 'Name'"
