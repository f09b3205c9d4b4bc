# Run by cpack once it has packed, so that what it packed depends neither on who built it nor on
# the umask the source was checked out and built under. The times are the ones CPack gave,
# SOURCE_DATE_EPOCH.

# The source tarball is packed again by GNU tar, which can do what CPack's archiver cannot: put
# the files in the order of their names, whatever order the file system lists them in, and give
# them fixed owners and modes.
function(repack_source_tarball tarball)
  find_program(TAR tar REQUIRED)
  find_program(GZIP gzip REQUIRED)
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

# The three members of a .deb carry in their ar headers the modes of the files CPack wrote them
# from, which the umask decides. Each header is 60 bytes of text: the mode, in octal and padded
# with blanks, is the 8 bytes from byte 40 on, the member's size the 10 from byte 48 on, and the
# header ends in "`\n". The modes are set to 0644, as dpkg-deb writes them.
function(set_deb_member_modes deb)
  file(SIZE "${deb}" deb_size)
  set(mode_file "${deb}.mode")
  file(WRITE "${mode_file}" "100644  ")
  set(header 8)  # behind the archive's "!<arch>\n"
  while(header LESS deb_size)
    math(EXPR end_at "${header} + 58")
    file(READ "${deb}" header_end OFFSET ${end_at} LIMIT 2 HEX)
    if(NOT header_end STREQUAL "600a")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${header}")
    endif()
    math(EXPR mode_at "${header} + 40")
    execute_process(COMMAND dd "if=${mode_file}" "of=${deb}" bs=1 "seek=${mode_at}" conv=notrunc
      status=none COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR size_at "${header} + 48")
    file(READ "${deb}" member_size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${member_size}" member_size)
    # Members start at even offsets; an odd-sized one is followed by a padding byte.
    math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
  file(REMOVE "${mode_file}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "[.]deb$")
    set_deb_member_modes("${package}")
  elseif(package MATCHES "[.]tar[.]gz$")
    repack_source_tarball("${package}")
  endif()
endforeach()
