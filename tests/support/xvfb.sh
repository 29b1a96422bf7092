# A desktop of the test's own, sourced by the window tests on a real X
# server: zozo_xvfb WIDTHxHEIGHT starts Xvfb on a display number that no
# other server holds (Xvfb picks it: several such tests may run at once),
# waits for it, starts the openbox window manager on it and exports
# DISPLAY. zozo_xvfb_stop ends both.

zozo_xvfb() {
  local size=$1 fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  zozo_xvfb_pid=$!
  read -r -t 10 number <"$fifo" || number=
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=:$number
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  openbox >/dev/null 2>&1 &
  zozo_wm_pid=$!
  sleep 0.5
}

zozo_xvfb_stop() {
  kill "${zozo_wm_pid:-}" "${zozo_xvfb_pid:-}" 2>/dev/null || true
}
