# What the manual pages and the documents' check take from the program's one home of each fact:
# the menu's screen from tests/expected/menu.txt, which the program's tests hold it to, and the
# start-up pause's length from logoSeconds in src/tools.h. Counts are spelt out in words in the
# pages, in English and German.
set(menu_file ${PROJECT_SOURCE_DIR}/tests/expected/menu.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${menu_file} src/tools.h)
file(READ ${menu_file} SCHEIBENHORT_MENU)
# The menu stands in a no-fill block of the pages, where a line starting with a dot or a quote
# would be a request, and a backslash an escape.
string(REPLACE "\\" "\\e" SCHEIBENHORT_MENU "${SCHEIBENHORT_MENU}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" SCHEIBENHORT_MENU "${SCHEIBENHORT_MENU}")
string(REGEX REPLACE "\n$" "" SCHEIBENHORT_MENU "${SCHEIBENHORT_MENU}")
file(STRINGS ${menu_file} entries REGEX "^[0-9]+\\. ")
list(LENGTH entries SCHEIBENHORT_LAST_ENTRY)
math(EXPR SCHEIBENHORT_LAST_ACTION "${SCHEIBENHORT_LAST_ENTRY} - 1")
file(STRINGS src/tools.h pause REGEX "logoSeconds = [0-9]+;")
string(REGEX REPLACE ".*logoSeconds = ([0-9]+).*" "\\1" SCHEIBENHORT_PAUSE_SECONDS "${pause}")

set(words_en two three four five six seven eight nine ten eleven twelve)
set(words_de zwei drei vier fünf sechs sieben acht neun zehn elf zwölf)
# Sets NAME_en and NAME_de to the count in words, from two to twelve.
function(in_words name count)
  math(EXPR index "${count} - 2")
  if(count LESS 2 OR count GREATER 12)
    message(FATAL_ERROR "The manual pages spell ${name} (${count}) in words, from two to twelve.")
  endif()
  foreach(language en de)
    list(GET words_${language} ${index} word)
    set(${name}_${language} ${word} PARENT_SCOPE)
  endforeach()
endfunction()
in_words(SCHEIBENHORT_ACTIONS ${SCHEIBENHORT_LAST_ACTION})
in_words(SCHEIBENHORT_PAUSE ${SCHEIBENHORT_PAUSE_SECONDS})
# The facts as documents.sh takes them, NAME=VALUE, the menu aside.
set(SCHEIBENHORT_FACTS)
foreach(fact LAST_ENTRY LAST_ACTION ACTIONS_en ACTIONS_de PAUSE_en PAUSE_de)
  list(APPEND SCHEIBENHORT_FACTS SCHEIBENHORT_${fact}=${SCHEIBENHORT_${fact}})
endforeach()
