# Runs a code block of a document as its reader runs it, in the top folder of the clone:
# "block.sh DOCUMENT NAME" runs the block whose info string is "sh NAME", and
# "block.sh DOCUMENT NAME --print" prints it.
set -euo pipefail
text=$(awk -v name="$2" '$0 == "```sh " name { inside = found = 1; next }
  inside && /^```$/ { exit }
  inside { print }
  END { exit !found }' "$1") || { echo "$1 has no block \"sh $2\"" >&2; exit 1; }
[[ ${3-} != --print ]] || { printf '%s\n' "$text"; exit 0; }
printf '%s\n' "$text" | sed 's/^/$ /'
bash -euo pipefail -c "$text"
