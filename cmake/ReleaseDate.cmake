# The time every dated thing of a build carries (the manual pages, the members of the zip), so that
# building the same source twice gives the same bytes. It is SOURCE_DATE_EPOCH when the environment
# sets it, as dpkg-buildpackage does, and otherwise the date of the latest entry of
# debian/changelog, as Debian takes it: the changelog is the one place a release's date is written.
# date(1) reads it from the entry's trailer line, which has the form
# " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000".
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(SCHEIBENHORT_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT SCHEIBENHORT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}', not a number of seconds")
  endif()
  # string(TIMESTAMP) formats the time that SOURCE_DATE_EPOCH gives.
  string(TIMESTAMP SCHEIBENHORT_RELEASE_DATE "%Y-%m-%d" UTC)
else()
  set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
  file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- .*>  " "" release_time "${trailer}")
  execute_process(COMMAND date -u -d "${release_time}" +%s
    OUTPUT_VARIABLE SCHEIBENHORT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT SCHEIBENHORT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${changelog}: the latest entry's trailer line has no date: '${trailer}'")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${SCHEIBENHORT_SOURCE_DATE_EPOCH})
  string(TIMESTAMP SCHEIBENHORT_RELEASE_DATE "%Y-%m-%d" UTC)
  unset(ENV{SOURCE_DATE_EPOCH})
endif()
