# What the program, the manual pages and the documents' check take from the one home of each fact
# of the screen: the menu's screen and its ruler from tests/expected/menu.txt, which the program's
# tests hold it to, the message for a missing logo from tests/expected/no-logo.txt, and the
# start-up pause's length from logoSeconds in src/tools.h.
set(menu_file ${PROJECT_SOURCE_DIR}/tests/expected/menu.txt)
set(no_logo_file ${PROJECT_SOURCE_DIR}/tests/expected/no-logo.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${menu_file} ${no_logo_file}
  src/tools.h)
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

# The ruler is the line under the title: one character, repeated.
file(STRINGS ${menu_file} menu_lines)
list(GET menu_lines 1 ruler)
string(LENGTH "${ruler}" SCHEIBENHORT_RULER_WIDTH)
string(SUBSTRING "${ruler}" 0 1 character)
string(REPEAT "${character}" ${SCHEIBENHORT_RULER_WIDTH} repeated)
if(NOT ruler STREQUAL repeated)
  message(FATAL_ERROR "The ruler of ${menu_file}, its second line, is not one character repeated: "
    "${ruler}")
endif()
string(HEX "${character}" character)
set(SCHEIBENHORT_RULER SCHEIBENHORT_RULER_CHARACTER=0x${character}
  SCHEIBENHORT_RULER_WIDTH=${SCHEIBENHORT_RULER_WIDTH})

# The missing logo's message is the file's first line; in the pages it stands within quotes.
file(STRINGS ${no_logo_file} no_logo LIMIT_COUNT 1)
roff_text(SCHEIBENHORT_NO_LOGO "${no_logo}")
string(REPLACE "\"" "\\(dq" SCHEIBENHORT_NO_LOGO "${SCHEIBENHORT_NO_LOGO}")

# The pause in digits, with the words that agree with its number.
file(STRINGS src/tools.h pause REGEX "logoSeconds = [0-9]+;")
string(REGEX REPLACE ".*logoSeconds = ([0-9]+).*" "\\1" SCHEIBENHORT_PAUSE "${pause}")
if(SCHEIBENHORT_PAUSE EQUAL 1)
  set(SCHEIBENHORT_PAUSE_en "1 second")
  set(SCHEIBENHORT_PAUSE_de "1 Sekunde")
  set(SCHEIBENHORT_PAUSE_WHICH_de "in der")
else()
  set(SCHEIBENHORT_PAUSE_en "${SCHEIBENHORT_PAUSE} seconds")
  set(SCHEIBENHORT_PAUSE_de "${SCHEIBENHORT_PAUSE} Sekunden")
  set(SCHEIBENHORT_PAUSE_WHICH_de "in denen")
endif()
# The facts as documents.sh takes them, NAME=VALUE, the menu aside; it words the pause by rules of
# its own.
set(SCHEIBENHORT_FACTS)
foreach(fact LAST_ENTRY LAST_ACTION PAUSE)
  list(APPEND SCHEIBENHORT_FACTS SCHEIBENHORT_${fact}=${SCHEIBENHORT_${fact}})
endforeach()
list(APPEND SCHEIBENHORT_FACTS "SCHEIBENHORT_NO_LOGO=${no_logo}")
