# "block.sh DOCUMENT NAME" runs the block "sh NAME" of a document as its reader runs it, and
# "... --print" prints it; a block that is missing, empty, unclosed or there twice fails, named.
set -euo pipefail
text=$(awk -v name="$2" '
  function fail(what) { print FILENAME ": block sh " name " " what >"/dev/stderr"; exit failed = 1 }
  $0 == "```sh " name { if (found++) fail("is there twice"); inside = empty = 1; next }
  inside && /^```/ { if ($0 != "```") fail("is not closed"); if (empty) fail("is empty"); inside = 0 }
  inside { print; if (NF) empty = 0 }
  END { if (failed) exit 1; if (!found) fail("is missing"); if (inside) fail("is not closed") }' "$1")
[[ ${3-} != --print ]] || { printf '%s\n' "$text"; exit 0; }
printf '%s\n' "$text" | sed 's/^/$ /'
bash -euo pipefail -c "$text"
