# Sourced by the checks of the packed and the installed program, which run it as a user does:
# started beside the sample logo, answered 5 and Enter, then ended by the end of its input.
# "sorting_run EXPECTED LOGO CLEAR" prints what it shows, from EXPECTED (tests/expected): the logo,
# the menu, what the action prints and the menu again; CLEAR is what a cleared screen leaves in the
# output, with printf's backslash escapes.
sorting_run() {
  cat "$2"
  printf '\n\n%b' "$3"
  cat "$1/menu.txt"
  sed -n 5p "$1/actions.txt"
  cat "$1/enter-prompt.txt"
  printf '%b' "$3"
  cat "$1/menu.txt"
}
