# Run by cpack once it has packed the zip, so that what it packed depends neither on who built it
# nor on the file system it was built on.

# The zip keeps its members in the order the staging folder lists them, which differs from one file
# system to another, and CPack writes the builder's uid and gid into each member's Unix extra
# field, with no setting to stop it. strip-nondeterminism, which debhelper runs on every Debian
# package, rewrites just these: it puts the members in the order of their names, zeroes the uid
# and gid, gives every member the release time and files the modes 0644 or 0755. Packing anew
# from a sorted list would need another archiver (CMake's own writes the same uid field) and fix
# the same fields by hand.
find_program(STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND "${STRIP_NONDETERMINISM}" --type zip
    --timestamp "$ENV{SOURCE_DATE_EPOCH}" "${zip}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
