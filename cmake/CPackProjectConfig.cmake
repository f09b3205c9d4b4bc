# Read by cpack before it packs the zip. Everything dated in it carries the release's time: its
# members, and the program's PE header, which strip dates by SOURCE_DATE_EPOCH. A
# SOURCE_DATE_EPOCH of the environment is honoured.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SCHEIBENHORT_SOURCE_DATE_EPOCH}")
endif()
# A zip keeps each member's time as a local time, so it is packed in UTC wherever it is packed.
set(ENV{TZ} UTC)
