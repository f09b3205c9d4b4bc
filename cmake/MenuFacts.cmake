# The manual pages and the documents' check take the facts of the screen from the tests'
# witness of them, tests/expected, which says in its own words what the program must print: the
# menu's screen and its numbers from menu.txt, the message for a missing logo from no-logo.txt and
# the start-up pause's length from pause-seconds.txt. The program states each of them in src/,
# and its build reads none of these files.
set(expected_dir ${PROJECT_SOURCE_DIR}/tests/expected)
set(menu_file ${expected_dir}/menu.txt)
set(no_logo_file ${expected_dir}/no-logo.txt)
set(pause_file ${expected_dir}/pause-seconds.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${menu_file} ${no_logo_file}
  ${pause_file})
# Text for the pages, where a line starting with a dot or a quote would be a request, and a
# backslash an escape.
function(roff_text name text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${name} "${text}" PARENT_SCOPE)
endfunction()
file(READ ${menu_file} menu)
roff_text(SCHEIBENHORT_MENU "${menu}")
file(STRINGS ${menu_file} entries REGEX "^[0-9]+\\. ")
list(LENGTH entries SCHEIBENHORT_LAST_ENTRY)
math(EXPR SCHEIBENHORT_LAST_ACTION "${SCHEIBENHORT_LAST_ENTRY} - 1")

# The missing logo's message is the file's first line; in the pages it stands within quotes.
file(STRINGS ${no_logo_file} no_logo LIMIT_COUNT 1)
roff_text(SCHEIBENHORT_NO_LOGO "${no_logo}")
string(REPLACE "\"" "\\(dq" SCHEIBENHORT_NO_LOGO "${SCHEIBENHORT_NO_LOGO}")

# The pause in digits, with the words that agree with its number.
file(STRINGS ${pause_file} SCHEIBENHORT_PAUSE LIMIT_COUNT 1)
if(NOT SCHEIBENHORT_PAUSE MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${pause_file}: its first line is not the pause's whole number of seconds: "
    "'${SCHEIBENHORT_PAUSE}'")
endif()
if(SCHEIBENHORT_PAUSE EQUAL 1)
  set(SCHEIBENHORT_PAUSE_en "1 second")
  set(SCHEIBENHORT_PAUSE_de "1 Sekunde")
  set(SCHEIBENHORT_PAUSE_WHICH_de "in der")
else()
  set(SCHEIBENHORT_PAUSE_en "${SCHEIBENHORT_PAUSE} seconds")
  set(SCHEIBENHORT_PAUSE_de "${SCHEIBENHORT_PAUSE} Sekunden")
  set(SCHEIBENHORT_PAUSE_WHICH_de "in denen")
endif()
