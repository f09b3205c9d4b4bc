# Sourced by the test scripts. bounded_run FILE COMMAND... runs a command under test with its
# standard output going to FILE, held to the limits of every run under test that the environment
# gives (SCHEIBENHORT_TIME_LIMIT seconds of processor time, SCHEIBENHORT_WAIT_LIMIT seconds of wall
# time, SCHEIBENHORT_OUTPUT_LIMIT bytes), and returns its status. Past a limit the command is
# stopped with all it started, and bounded_run says which limit it passed, in the words that the
# environment gives too, and how its output began, and returns 125, which no run under test is
# expected to end with.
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
  echo "stopped a runaway: $limit; its output began:"
  head -c 300 "$output" | cat -v
  echo
  return 125
}
