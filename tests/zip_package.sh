#!/usr/bin/env bash
# Packs a Windows build's zip into a temporary folder and checks it as a Windows user gets it: one
# folder of four files, a program that imports Windows' own DLLs alone and is hardened, and that,
# started in the unpacked folder, shows the sample logo and runs through the menu.
set -euo pipefail
source "$(dirname "$0")/bounded_run.sh"
source "$(dirname "$0")/sorting_run.sh"
build=$1
program=$2       # the program as built, before the package strips it
objdump=$3
nm=$4
emulator=("${@:5}")  # what starts a Windows program here: wine
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
zips=("$work"/package/scheibenhort-*-win64.zip)
zip=${zips[0]}
name=$(basename "$zip" .zip)
unzip -q "$zip" -d "$work/unpacked"
(cd "$work/unpacked" && find . | LC_ALL=C sort) >"$work/members"
printf '%s\n' . "./$name" "./$name/LICENSE.txt" "./$name/Logo.txt" "./$name/README.md" \
  "./$name/scheibenhort.exe" | diff - "$work/members"
folder=$work/unpacked/$name
cmp "$folder/Logo.txt" "$(dirname "$0")/../Logo.txt"

# Windows' own DLLs only: KERNEL32 and the C runtime, and ADVAPI32, whose random numbers seed the
# stack protector's guard. ASLR with high entropy and DEP. The header carries no link time: the
# build's has none, and stripping for the package dates it like every member of the zip.
TZ=UTC "$objdump" -p "$folder/scheibenhort.exe" >"$work/headers"
sed -n 's/^\tDLL Name: //p' "$work/headers" | sort >"$work/imports"
if grep -vxE 'ADVAPI32[.]dll|KERNEL32[.]dll|msvcrt[.]dll' "$work/imports"; then
  exit 1
fi
# Every Windows program imports KERNEL32: a list without it is one that objdump did not give.
if ! grep -qx 'KERNEL32[.]dll' "$work/imports"; then
  echo "objdump lists no import of KERNEL32.dll:"
  cat "$work/imports"
  exit 1
fi
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
  grep -qw "$flag" "$work/headers"
done
epoch=$(sed -n 's/^set(CPACK_SCHEIBENHORT_SOURCE_DATE_EPOCH "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
epoch=${SOURCE_DATE_EPOCH:-$epoch}
grep -qxF "Time/Date		$(date -u -d "@$epoch" '+%a %b %e %T %Y')" "$work/headers"
TZ=UTC "$objdump" -p "$program" >"$work/built-headers"
grep -qxF 'Time/Date		Thu Jan  1 00:00:00 1970' "$work/built-headers"
# The stack protector's and FORTIFY's failure handlers are linked in.
"$nm" "$program" >"$work/symbols"
grep -qw __stack_chk_fail "$work/symbols"
grep -qw __chk_fail "$work/symbols"

# "cls" prints nothing when the output is not a console, and every line ends in CR LF.
sorting_run "$(dirname "$0")/expected" "$folder/Logo.txt" '' | sed 's/$/\r/' >"$work/expected"

# At the end of its input the program ends as its last entry does.
status=0
(cd "$folder" && printf '5\n\n' | bounded_run "$work/output" "${emulator[@]}" ./scheibenhort.exe) ||
  status=$?
cmp "$work/expected" "$work/output"
test "$status" -eq 1
echo "the zip's program ran through the menu from its folder"
