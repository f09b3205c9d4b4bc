# Run by cpack once it has packed. The source tarball is packed again by GNU tar, which can do
# what CPack's archiver cannot: put the files in the order of their names, whatever order the
# file system lists them in, and give them modes and owners that depend neither on who built it
# nor on the umask the source was checked out under. The time is the one CPack gave them too.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
  return()
endif()
find_program(TAR tar REQUIRED)
find_program(GZIP gzip REQUIRED)
cmake_path(GET CPACK_TEMPORARY_DIRECTORY PARENT_PATH staging)
cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME top_folder)
execute_process(
  COMMAND "${TAR}" --create --format=gnu --sort=name "--mtime=@$ENV{SOURCE_DATE_EPOCH}"
    --owner=0 --group=0 --numeric-owner --mode=u+w,go-w,a+rX "${top_folder}"
  COMMAND "${GZIP}" -9n
  WORKING_DIRECTORY "${staging}"
  OUTPUT_FILE "${CPACK_PACKAGE_FILES}"
  COMMAND_ERROR_IS_FATAL ANY)
