# Run by cpack once it has packed, so that what it packed depends neither on who built it nor on
# the umask the source was checked out and built under. The times are the ones CPack gave,
# SOURCE_DATE_EPOCH.

find_program(TAR tar REQUIRED)
find_program(GZIP gzip REQUIRED)

# The source tarball is packed again by GNU tar, which can do what CPack's archiver cannot: put
# the files in the order of their names, whatever order the file system lists them in, and give
# them fixed owners and modes.
function(repack_source_tarball tarball)
  cmake_path(GET CPACK_TEMPORARY_DIRECTORY PARENT_PATH staging)
  cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME top_folder)
  execute_process(
    COMMAND "${TAR}" --create --format=gnu --sort=name "--mtime=@$ENV{SOURCE_DATE_EPOCH}"
      --owner=0 --group=0 --numeric-owner --mode=u+w,go-w,a+rX "${top_folder}"
    COMMAND "${GZIP}" -9n
    WORKING_DIRECTORY "${staging}"
    OUTPUT_FILE "${tarball}"
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The size the package's control file gives for what it installs, counted as dpkg-gencontrol
# counts it: each file's size in KiB, rounded up, and 1 KiB for each folder, the package's root
# among them. CPack adds up the sizes that the file system reports for the staged files and
# folders instead, and a folder's size differs from one file system to another (4 KiB on ext4,
# some 100 bytes on tmpfs).
function(installed_size deb out_var)
  execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE listing
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" entries "${listing}")
  set(kib 1)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([-d])[^ ]* +[^ ]+ +([0-9]+) ")
      message(FATAL_ERROR "${deb}: neither a file nor a folder: ${entry}")
    elseif(CMAKE_MATCH_1 STREQUAL "d")
      math(EXPR kib "${kib} + 1")
    else()
      math(EXPR kib "${kib} + (${CMAKE_MATCH_2} + 1023) / 1024")
    endif()
  endforeach()
  set(${out_var} ${kib} PARENT_SCOPE)
endfunction()

# Writes the .deb anew from CPack's, member by member: its control file gets the Installed-Size
# that installed_size counts, and every member's ar header the mode 0644, as dpkg-deb writes them,
# in place of the mode of the file CPack wrote it from, which the umask decides. Each header is 60
# bytes of text: the name, time, owner and group in its first 40, the mode in octal padded with
# blanks in the 8 from byte 40 on, the member's size in the 10 from byte 48 on, and "`\n" at its
# end. A member of odd size is followed by a "\n", so that the next one starts at an even offset.
function(rewrite_deb deb)
  set(work "${deb}.members")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}/control")
  installed_size("${deb}" kib)
  file(SIZE "${deb}" deb_size)
  file(WRITE "${work}/0" "!<arch>\n")
  set(pieces "${work}/0")
  string(REPEAT " " 10 blanks)
  set(header 8)
  while(header LESS deb_size)
    file(READ "${deb}" fields OFFSET ${header} LIMIT 60)
    if(NOT fields MATCHES "^(([^ ]+) *.*)(........)(..........)`\n$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${header}")
    endif()
    set(leading "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    string(STRIP "${CMAKE_MATCH_4}" size)
    math(EXPR data_at "${header} + 60")
    set(data "${work}/${name}")
    execute_process(COMMAND dd "if=${deb}" "of=${data}" iflag=skip_bytes,count_bytes
      "skip=${data_at}" "count=${size}" bs=65536 status=none COMMAND_ERROR_IS_FATAL ANY)
    if(name STREQUAL "control.tar.gz")
      set_control_installed_size("${data}" "${work}/control" ${kib})
      file(SIZE "${data}" new_size)
    else()
      set(new_size ${size})
    endif()
    string(SUBSTRING "${new_size}${blanks}" 0 10 size_field)
    file(WRITE "${data}.header" "${leading}100644  ${size_field}`\n")
    list(APPEND pieces "${data}.header" "${data}")
    math(EXPR odd "${new_size} % 2")
    if(odd)
      file(WRITE "${data}.padding" "\n")
      list(APPEND pieces "${data}.padding")
    endif()
    math(EXPR header "${data_at} + ${size} + ${size} % 2")
  endwhile()
  execute_process(COMMAND cat ${pieces} OUTPUT_FILE "${deb}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${work}")
endfunction()

# Packs the control member again, with the given Installed-Size in its control file, its members
# in CPack's order and with CPack's owners, modes and times.
function(set_control_installed_size control_tarball folder kib)
  execute_process(COMMAND "${TAR}" --extract --verbose --gzip --file "${control_tarball}"
    WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" members "${members}")
  file(READ "${folder}/control" control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control
    "${control}")
  file(WRITE "${folder}/control" "${control}")
  execute_process(
    COMMAND "${TAR}" --create --format=gnu "--mtime=@$ENV{SOURCE_DATE_EPOCH}" --owner=0 --group=0
      --numeric-owner --mode=0644 ${members}
    COMMAND "${GZIP}" -9n
    WORKING_DIRECTORY "${folder}"
    OUTPUT_FILE "${control_tarball}"
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The zip keeps its members in the order the staging folder lists them, which differs from one file
# system to another, and CPack writes the builder's uid and gid into each member's Unix extra
# field, with no setting to stop it. strip-nondeterminism, which debhelper runs on every Debian
# package, rewrites just these: it puts the members in the order of their names, zeroes the uid
# and gid, gives every member the release time and files the modes 0644 or 0755. Packing anew
# from a sorted list would need another archiver (CMake's own writes the same uid field) and fix
# the same fields by hand.
function(normalise_zip zip)
  find_program(STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
  execute_process(COMMAND "${STRIP_NONDETERMINISM}" --type zip
    --timestamp "$ENV{SOURCE_DATE_EPOCH}" "${zip}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "[.]deb$")
    rewrite_deb("${package}")
  elseif(package MATCHES "[.]zip$")
    normalise_zip("${package}")
  elseif(package MATCHES "[.]tar[.]gz$")
    repack_source_tarball("${package}")
  endif()
endforeach()
