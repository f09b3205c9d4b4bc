# Read by cpack before it packs, with the variables of CPackConfig.cmake or CPackSourceConfig.cmake.

# Every member of the package and of the source tarball carries this time. A SOURCE_DATE_EPOCH of
# the environment is honoured; without one it is the date of the changelog's latest entry, found
# when the build was configured.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SCHEIBENHORT_SOURCE_DATE_EPOCH}")
endif()
# A zip keeps each member's time as a local time, so it is packed in UTC wherever it is packed.
set(ENV{TZ} UTC)

# A cross build names its package's architecture; dpkg-shlibdeps then looks up the libraries of
# that architecture instead of the build machine's.
if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
endif()
