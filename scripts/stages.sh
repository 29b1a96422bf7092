# A script's stages and how long each took: zozo_stage NAME starts a stage
# (ending the one before); when the script exits, however it exits, the
# wall time of every stage and the total are printed. Sourced by ./test.

zozo_stage_name=
zozo_stage_start=0
zozo_stage_lines=()
zozo_stages_start=$SECONDS

zozo_clock() {
  local s=$1
  printf '%d:%02d' $((s / 60)) $((s % 60))
}

zozo_stage_end() {
  [ -n "$zozo_stage_name" ] || return 0
  local took=$((SECONDS - zozo_stage_start))
  echo "== $zozo_stage_name: $(zozo_clock "$took")"
  zozo_stage_lines+=("$(printf '%7s  %s' "$(zozo_clock "$took")" "$zozo_stage_name")")
  zozo_stage_name=
}

zozo_stage() {
  zozo_stage_end
  zozo_stage_name=$1
  zozo_stage_start=$SECONDS
  echo "== $1"
}

# zozo_stages_report [STATUS]: the script's exit status, or $?.
zozo_stages_report() {
  local status=${1:-$?}
  local failed=$zozo_stage_name
  zozo_stage_end
  echo "== time by stage"
  printf '%s\n' "${zozo_stage_lines[@]}"
  printf '%7s  %s\n' "$(zozo_clock $((SECONDS - zozo_stages_start)))" "in all"
  if [ "$status" -ne 0 ] && [ -n "$failed" ]; then
    echo "failed in: $failed"
  fi
  return "$status"
}
trap zozo_stages_report EXIT
