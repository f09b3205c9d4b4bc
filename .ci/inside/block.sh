# "block.sh DOCUMENT NAME" runs the block "sh NAME" of a document as its reader runs it, and
# "... --print" prints it; a block that is missing, empty, unclosed or there twice fails, named.
# "... --as USER" runs its leading installs (apt-get, dpkg) as root and the rest as USER, an
# ordinary user whose umask is 077 and who owns the folder, as a reader without root runs it.
set -euo pipefail
text=$(awk -v name="$2" '
  function fail(what) { print FILENAME ": block sh " name " " what >"/dev/stderr"; exit failed = 1 }
  $0 == "```sh " name { if (found++) fail("is there twice"); inside = empty = 1; next }
  inside && /^```/ { if ($0 != "```") fail("is not closed"); if (empty) fail("is empty"); inside = 0 }
  inside { print; if (NF) empty = 0 }
  END { if (failed) exit 1; if (!found) fail("is missing"); if (inside) fail("is not closed") }' "$1")
[[ ${3-} != --print ]] || { printf '%s\n' "$text"; exit 0; }
printf '%s\n' "$text" | sed 's/^/$ /'
[[ ${3-} == --as ]] || exec bash -euo pipefail -c "$text"
rest=$(printf %s "$text" | tr '\n' ' ' | sed -E 's/^((apt-get|dpkg) [^&]*&& *)+//')
bash -euo pipefail -c "${text:0:$((${#text} - ${#rest}))} true"
# The user is made as a machine's administrator makes one; Debian 13's smallest root lacks passwd.
command -v useradd >/dev/null || apt-get install -qy passwd >/dev/null
id "$4" >/dev/null 2>&1 || useradd --create-home "$4"
chown -R "$4:" . && echo "as $4, under umask 077: $rest"
runuser -u "$4" -- bash -euo pipefail -c "umask 077 && $rest"
