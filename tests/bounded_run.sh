# Sourced by the test scripts. bounded_run FILE COMMAND... runs a command under test with its
# standard output going to FILE, held to the limits of every run under test that the environment
# gives (SCHEIBENHORT_TIME_LIMIT seconds of processor time, SCHEIBENHORT_WAIT_LIMIT seconds of wall
# time, SCHEIBENHORT_OUTPUT_LIMIT bytes), and returns its status. Past a limit the command is
# stopped with all it started, and bounded_run reports it in the words that the environment gives
# too, as the C++ helpers do (run_limits.h), and returns SCHEIBENHORT_STOPPED_STATUS, with which no
# run under test is expected to end.
bounded_run() {
  local - output=$1
  shift
  set +e +o pipefail
  # Past the soft limit of processor time the system ends the command with SIGXCPU (status 152).
  (ulimit -S -t "$SCHEIBENHORT_TIME_LIMIT" &&
    exec timeout --kill-after=2 "$SCHEIBENHORT_WAIT_LIMIT" "$@") |
    head -c "$((SCHEIBENHORT_OUTPUT_LIMIT + 1))" >"$output"
  local status=${PIPESTATUS[0]} limit
  if ((status == 152)); then
    limit=$SCHEIBENHORT_PAST_TIME_LIMIT
  elif ((status == 124 || status == 137)); then
    limit=$SCHEIBENHORT_PAST_WAIT_LIMIT
  elif (($(wc -c <"$output") > SCHEIBENHORT_OUTPUT_LIMIT)); then
    limit=$SCHEIBENHORT_PAST_OUTPUT_LIMIT
  else
    return "$status"
  fi
  if [[ $limit == "$SCHEIBENHORT_PAST_WAIT_LIMIT" ]]; then
    echo "$SCHEIBENHORT_WAITED: $limit; $SCHEIBENHORT_OUTPUT_ENDED:"
    tail -c "$SCHEIBENHORT_REPORT_BYTES" "$output" | cat -v
  else
    echo "$SCHEIBENHORT_RAN_AWAY: $limit; $SCHEIBENHORT_OUTPUT_BEGAN:"
    head -c "$SCHEIBENHORT_REPORT_BYTES" "$output" | cat -v
  fi
  echo
  return "$SCHEIBENHORT_STOPPED_STATUS"
}
