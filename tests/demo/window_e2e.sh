#!/usr/bin/env bash
# The demo in a real window: starts a private X server (Xvfb), runs the demo on a temporary
# database, types into a field with real key events (xdotool), saves, and checks the row with
# sqlite3; then holds the pack quantity's up button with the mouse (the button repeats its click
# on the real clock) and checks the stored count; then adds a record, clicks into its null
# description, types, moves on with Enter and checks the stored row; then opens the calculator
# on the stock value with Alt+Down, works out 12*3 and checks the stored value; then finds a part
# with Ctrl+F, picks its status from the list and checks the stored status; then moves to a part
# with the mouse and keys in the grid and edits it; then edits a cell of the grid in place and
# checks the stored row; last, types a discount the table's CHECK refuses, answers the edit's
# message box with Enter and types a good one, with no help for the focus (there is no window
# manager: the box must take the keyboard itself and give it back). Every process it starts is
# stopped on the way out.
set -euo pipefail
demo=$1
tmp=$(mktemp -d /tmp/vrqdemo-e2e-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# Stops the run with a reason and what the demo printed.
fail() {
  echo "$1"
  cat "$tmp/demo.log"
  exit 1
}
# Waits (up to 5 s) until the query prints the expected text, then prints the label and it.
expect_stored() {  # label query expected
  local got=""
  for _ in $(seq 50); do
    got=$(sqlite3 "$tmp/parts.db" "$2" 2>/dev/null || true)
    [ "$got" = "$3" ] && break
    sleep 0.1
  done
  [ "$got" = "$3" ] || fail "$1 '$got'"
  echo "$1 '$got'"
}
# Prints the id of the window titled exactly so once it appears (up to 3 s); nothing when none does.
window_named() {
  local w=""
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.01
  done
}
# Waits (up to 5 s) until the X server's keyboard focus is on the window; fails when it is not.
# Keys sent before then would go to no window (there is no window manager to hand it over).
focus_on() {
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
# Waits (up to 5 s) until no window is titled exactly so; fails when one still is.
window_gone() {
  for _ in $(seq 100); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}

for tool in Xvfb xdotool sqlite3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done

. "$(dirname "$0")/../support/xsession.sh"
start_private_x 1024x768

"$demo" --database "$tmp/parts.db" >"$tmp/demo.log" 2>&1 &
pids+=($!)
wid=""
for _ in $(seq 150); do
  wid=$(xdotool search --onlyvisible --name "Parts catalogue" 2>/dev/null | tail -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "the demo window did not appear"; cat "$tmp/demo.log"; exit 1; }
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.5
# A window can be made anew while the program starts (its renderer may need another kind of
# window): take the one that is shown now.
wid=$(xdotool search --onlyvisible --name "Parts catalogue" 2>/dev/null | tail -1 || true)
[ -n "$wid" ] || fail "the demo window went away"

# The part number has the focus: Tab past the status list beside it to the description,
# replace its text, Tab on, save.
xdotool key --delay 60 Tab Tab ctrl+a
xdotool type --delay 40 "  Window test washer  "
xdotool key --delay 60 Tab ctrl+s
expect_stored "row 1 holds" "SELECT Description FROM Parts WHERE Id = 1" "Window test washer"

# The record's fields are right of the 440-pixel grid of parts. Hold the up button of the pack
# quantity (row 9: its top at 52 + 8 * 30, the button 16 pixels wide right of the 71-pixel edit
# at 440 + 150) for 1.5 s: one click at the press, one after 400 ms, then one every 400 ms, so
# about four steps; then save.
before=$(sqlite3 "$tmp/parts.db" "SELECT PackQty FROM Parts WHERE Id = 1")
xdotool mousemove --window "$wid" 669 297 mousedown 1
sleep 1.5
xdotool mouseup 1
sleep 0.3
xdotool key --delay 60 ctrl+s
qty=""
for _ in $(seq 50); do
  qty=$(sqlite3 "$tmp/parts.db" "SELECT PackQty FROM Parts WHERE Id = 1" 2>/dev/null || true)
  [ -n "$qty" ] && [ "$qty" != "$before" ] && break
  sleep 0.1
done
steps=$(( qty - before ))
if [ "$steps" -lt 2 ] || [ "$steps" -gt 6 ]; then
  echo "holding the up button stepped the pack quantity from $before to $qty"
  cat "$tmp/demo.log"
  exit 1
fi
echo "holding the up button stepped the pack quantity from $before to $qty"

# A new record: its fields are null. The part number gets the focus; a click puts the caret
# inside the description's null text, and what is typed there must replace it. Enter moves on
# to the supplier.
xdotool key --delay 60 ctrl+Insert
xdotool type --delay 40 "E2E-1"
xdotool mousemove --window "$wid" 640 92 click 1
sleep 0.2
xdotool type --delay 40 "Clicked washer"
xdotool key --delay 60 Return
xdotool type --delay 40 "Acme"
xdotool key --delay 60 Return ctrl+s
row=""
for _ in $(seq 50); do
  row=$(sqlite3 "$tmp/parts.db" "SELECT Description || '|' || Supplier FROM Parts WHERE PartNo = 'E2E-1'" 2>/dev/null || true)
  [ "$row" = "Clicked washer|Acme" ] && break
  sleep 0.1
done
if [ "$row" != "Clicked washer|Acme" ]; then
  echo "the new record holds '$row'"
  sqlite3 "$tmp/parts.db" "SELECT * FROM Parts ORDER BY Id DESC LIMIT 1" || true
  cat "$tmp/demo.log"
  exit 1
fi
echo "the new record holds '$row'"

# The stock value by the calculator: Alt+E focuses it, Alt+Down opens the calculator in a
# window of its own (the time until it appears is printed), 12*3 and Enter put 36 into the
# field, Ctrl+S saves.
start=$(date +%s%N)
xdotool key alt+e alt+Down
calc=$(window_named "Stock value")
shown=$(( ($(date +%s%N) - start) / 1000000 ))
[ -n "$calc" ] || fail "the calculator did not open"
echo "the calculator window appeared ${shown} ms after Alt+Down (xdotool round trips included)"
timeout 5 xdotool windowfocus --sync "$calc" 2>/dev/null || true
sleep 0.3
xdotool type --delay 60 "12*3"
xdotool key --delay 60 Return
# The calculator closes once its form has handled the keys; a slow build (sanitizers) needs time.
window_gone "Stock value" || fail "the calculator is still open after Enter"
# Without a window manager nobody gives the focus back to the form when the calculator closes.
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --delay 60 ctrl+s
expect_stored "the stock value holds" "SELECT StockValue FROM Parts WHERE PartNo = 'E2E-1'" "36.0"

# Ctrl+F opens the find dialog in a window of its own; the start of a part number in small
# letters finds part P-10021 (stored as discontinued) and closes it. Alt+A then focuses the
# status list, Home picks "In stock" and Ctrl+S saves without leaving the list.
xdotool key --delay 60 ctrl+f
find=$(window_named "Find a part")
[ -n "$find" ] || fail "the find dialog did not open"
timeout 5 xdotool windowfocus --sync "$find" 2>/dev/null || true
sleep 0.3
xdotool type --delay 40 "p-10021"
xdotool key --delay 60 Return
window_gone "Find a part" || fail "the find dialog is still open after Enter"
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || true
# The form takes its keys again only once it is active again (slow under the sanitizers).
sleep 0.5
xdotool key --delay 60 alt+a Home ctrl+s
expect_stored "part P-10021 has the status" "SELECT Status FROM Parts WHERE PartNo = 'P-10021'" "In stock"

# The grid at the left moves the record: a click inside it focuses it (and goes to the part
# clicked), Ctrl+Home goes to the first part and four Downs in the grid to part 5; Alt+D and
# typing then replace that part's description.
xdotool mousemove --window "$wid" 198 360 click 1
sleep 0.2
xdotool key --delay 60 ctrl+Home Down Down Down Down
xdotool key --delay 60 alt+d ctrl+a
xdotool type --delay 40 "Picked in the grid"
xdotool key --delay 60 ctrl+s
expect_stored "part 5 holds" "SELECT Description FROM Parts WHERE Id = 5" "Picked in the grid"

# A cell edited in place: a click on the second row's description (the grid's client area
# starts 2 pixels inside its frame at (12, 52), after a 12-pixel indicator and the 72-pixel part
# number; rows are 19 pixels under the titles), F2 opens the cell's editor, Enter writes it and
# Down moves to the next part, which posts the record.
xdotool mousemove --window "$wid" 150 101 click 1
sleep 0.2
xdotool key --delay 60 F2 ctrl+a
xdotool type --delay 40 "Edited in a grid cell"
xdotool key --delay 60 Return Down
expect_stored "part 2 holds" "SELECT Description FROM Parts WHERE Id = 2" "Edited in a grid cell"

# A discount over 100 % is refused by the edit as it is left (the table's CHECK allows 0 to 1):
# its box takes the keyboard by itself, Enter answers it, the keyboard is back in the discount
# edit, and a good discount is typed over the refused one and saved.
xdotool key --delay 60 alt+i ctrl+a
xdotool type --delay 40 "150"
xdotool key --delay 60 Tab
box=$(window_named "Error")
[ -n "$box" ] || fail "no message box for a discount over 100 %"
sleep 0.3
xdotool key --delay 60 Return
window_gone "Error" || fail "the message box took no keys: it is still open after Enter"
focus_on "$wid" || fail "the keyboard did not come back to the form when the message box went"
sleep 0.3
xdotool key --delay 60 ctrl+a
xdotool type --delay 40 "12.5"
xdotool key --delay 60 Tab ctrl+s
expect_stored "part 3 has the discount" "SELECT Discount FROM Parts WHERE Id = 3" "0.125"
