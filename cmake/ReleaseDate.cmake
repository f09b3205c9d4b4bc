# The time every dated thing of a build carries (the manual page, the members of the packages), so
# that building the same source twice gives the same bytes. It is SOURCE_DATE_EPOCH when the
# environment sets it, and otherwise the date of the latest entry of the changelog, as Debian takes
# it: the changelog is the one place a release's date is written, and a source tarball has no
# version control to ask.

# Seconds since 1970-01-01 00:00 UTC of the first entry's trailer line in changelog, which has the
# form " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000".
function(scheibenhort_changelog_epoch changelog out_var)
  file(STRINGS "${changelog}" trailer REGEX "^ -- " LIMIT_COUNT 1)
  set(two "([0-9][0-9])")
  if(NOT trailer MATCHES
     "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ${two}:${two}:${two} ([+-])${two}${two}$")
    message(FATAL_ERROR "${changelog}: the latest entry's trailer line has no date of the form "
      "'Tue, 22 Dec 2026 12:00:00 +0000': '${trailer}'")
  endif()
  set(day_text ${CMAKE_MATCH_1})
  set(month_name ${CMAKE_MATCH_2})
  set(year ${CMAKE_MATCH_3})
  # A 1 in front of each two-digit field keeps a leading zero from reading as octal.
  math(EXPR time "(1${CMAKE_MATCH_4} - 100) * 3600 + (1${CMAKE_MATCH_5} - 100) * 60 + 1${CMAKE_MATCH_6} - 100")
  math(EXPR offset "(1${CMAKE_MATCH_8} - 100) * 3600 + (1${CMAKE_MATCH_9} - 100) * 60")
  if(CMAKE_MATCH_7 STREQUAL "-")
    math(EXPR offset "0 - ${offset}")
  endif()
  string(REGEX REPLACE "^0" "" day "${day_text}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months "${month_name}" month)  # January is 0
  if(month LESS 0)
    message(FATAL_ERROR "${changelog}: '${month_name}' in '${trailer}' is not a month")
  endif()

  # Days since 1970-01-01 of the civil date, counted in years that start on 1 March, so that the
  # leap day falls at the end of a year.
  math(EXPR march_month "(${month} + 10) % 12")  # March is 0, February 11
  set(march_year ${year})
  if(month LESS 2)
    math(EXPR march_year "${year} - 1")
  endif()
  math(EXPR era "${march_year} / 400")
  math(EXPR year_of_era "${march_year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${march_month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
    "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR epoch "${days} * 86400 + ${time} - ${offset}")
  set(${out_var} ${epoch} PARENT_SCOPE)
endfunction()

# string(TIMESTAMP) formats the time that SOURCE_DATE_EPOCH gives; without one in the environment,
# the changelog's time is put there while the date is formatted.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(SCHEIBENHORT_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT SCHEIBENHORT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}', not a number of seconds")
  endif()
  string(TIMESTAMP SCHEIBENHORT_RELEASE_DATE "%Y-%m-%d" UTC)
else()
  scheibenhort_changelog_epoch(${PROJECT_SOURCE_DIR}/packaging/changelog
    SCHEIBENHORT_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} ${SCHEIBENHORT_SOURCE_DATE_EPOCH})
  string(TIMESTAMP SCHEIBENHORT_RELEASE_DATE "%Y-%m-%d" UTC)
  unset(ENV{SOURCE_DATE_EPOCH})
endif()
