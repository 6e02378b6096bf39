# Sourced by the real-window tests: starts a private X server of the given screen size and
# exports DISPLAY for it. The server picks a free display number itself (-displayfd), so sessions
# started side by side never share one. Needs $tmp (a scratch folder) and the array pids (every
# process started, stopped by the caller on the way out).
start_private_x() {  # WIDTHxHEIGHT
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  pids+=($!)
  local disp=""
  for _ in $(seq 100); do
    disp=$(head -1 "$tmp/display" 2>/dev/null || true)
    [ -n "$disp" ] && break
    sleep 0.1
  done
  [ -n "$disp" ] || { echo "the X server did not start"; cat "$tmp/xvfb.log"; exit 1; }
  export DISPLAY=":$disp" SDL_AUDIODRIVER=dummy
}
