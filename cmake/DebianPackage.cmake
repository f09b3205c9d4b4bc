# The Debian package: the program in /usr/bin, its manual pages in English and German, and the
# licence, the changelog and the sample logo in its documentation folder, with what Debian wants
# of each.
set(SCHEIBENHORT_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/scheibenhort)

# The manual pages as they are installed under the configured prefix, for the pages' own tests;
# each install renders them anew for its own prefix. "." is the English page, under doc/ itself.
set(SCHEIBENHORT_MANUAL_LANGUAGES . de)
set(SCHEIBENHORT_EXAMPLES_DIR ${SCHEIBENHORT_DOC_DIR}/examples)
cmake_path(ABSOLUTE_PATH SCHEIBENHORT_EXAMPLES_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX})
foreach(language IN LISTS SCHEIBENHORT_MANUAL_LANGUAGES)
  configure_file(doc/${language}/scheibenhort.1.in ${language}/scheibenhort.1 @ONLY)
endforeach()

# The changelog is installed compressed as Debian wants it, without name or time stamp.
find_program(GZIP gzip REQUIRED)
set(docs ${PROJECT_BINARY_DIR}/docs)
add_custom_command(OUTPUT ${docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${docs}/changelog.gz
  DEPENDS packaging/changelog
  VERBATIM)
add_custom_target(compressed_docs ALL DEPENDS ${docs}/changelog.gz)

install(TARGETS scheibenhort RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/copyright ${docs}/changelog.gz DESTINATION ${SCHEIBENHORT_DOC_DIR})
install(FILES Logo.txt DESTINATION ${SCHEIBENHORT_DOC_DIR}/examples)
# "Programm", the German word of the menu's last entry, reads to lintian as a misspelling.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
  RENAME scheibenhort)
configure_file(cmake/InstallSteps.cmake.in install_steps.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/install_steps.cmake)

set(SCHEIBENHORT_MAINTAINER "Scheibenhort developers <scheibenhort@example.org>" CACHE STRING
  "Maintainer of the Debian package: name and mail address, which a packager sets")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${SCHEIBENHORT_MAINTAINER}")
# CPack puts the summary in front as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Scheibenhort is a small console program for keeping a catalogue of music
CDs, with a German menu. It shows a text logo, pauses, and runs a numbered
main menu in a loop; its six catalogue entries are not built yet.
.
The answers are read from standard input, so they can also come from a
pipe; the program ends at end of input.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Dependencies come from the libraries the program links alone. clear(1), which the menu runs,
# comes with ncurses-bin, an Essential package that every Debian system has.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
