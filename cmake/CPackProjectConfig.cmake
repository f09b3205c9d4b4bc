# Read by cpack before it packs, with the variables of CPackConfig.cmake or CPackSourceConfig.cmake.

# Every member of the package and of the source tarball carries this time. A SOURCE_DATE_EPOCH of
# the environment is honoured; without one it is the date of the changelog's latest entry, found
# when the build was configured.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SCHEIBENHORT_SOURCE_DATE_EPOCH}")
endif()
# A zip keeps each member's time as a local time, so it is packed in UTC wherever it is packed.
set(ENV{TZ} UTC)

# Left out of the source tarball: version control, fuzzing corpora and finds, and every build
# folder, whatever its name (one that holds a CMakeCache.txt), with all it holds, a wine prefix
# among it; build folders not yet configured are left out by the name "build...". The patterns are
# held to the source folder, whose name may itself look like a build folder.
function(literal_pattern text out_var)
  string(REGEX REPLACE "([][.+*?()|{}$])" "[\\1]" pattern "${text}")
  set(${out_var} "${pattern}" PARENT_SCOPE)
endfunction()
if(CPACK_INSTALLED_DIRECTORIES)
  list(GET CPACK_INSTALLED_DIRECTORIES 0 source)
  execute_process(COMMAND find "${source}" -name .git -prune -o -name CMakeCache.txt -print
    OUTPUT_VARIABLE caches COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" caches "${caches}")
  list(REMOVE_ITEM caches "${source}/CMakeCache.txt")
  set(left_out [.]git build[^/]* corpus [.]cache)
  foreach(cache IN LISTS caches)
    cmake_path(GET cache PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${source}")
    literal_pattern("${folder}" folder)
    list(APPEND left_out "${folder}")
  endforeach()
  literal_pattern("${source}" source)
  list(TRANSFORM left_out PREPEND "^${source}/")
  list(TRANSFORM left_out APPEND "/")
  set(CPACK_IGNORE_FILES ${left_out} "/crash-[^/]*$")
endif()

# A cross build names its package's architecture; dpkg-shlibdeps then looks up the libraries of
# that architecture instead of the build machine's.
if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
endif()
