# What an install puts where: the program in bin, its manual pages in English and German, and the
# licence, the changelog and the sample logo in its documentation folder. The Debian package
# installs the same, and puts the documentation there from debian/ with debhelper's own tools.
set(SCHEIBENHORT_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/scheibenhort)

# The manual pages as they are installed under the configured prefix, for the pages' own tests;
# each install renders them anew for its own prefix. "." is the English page, under doc/ itself.
set(SCHEIBENHORT_MANUAL_LANGUAGES . de)
set(SCHEIBENHORT_EXAMPLES_DIR ${SCHEIBENHORT_DOC_DIR}/examples)
cmake_path(ABSOLUTE_PATH SCHEIBENHORT_EXAMPLES_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX})
foreach(language IN LISTS SCHEIBENHORT_MANUAL_LANGUAGES)
  configure_file(doc/${language}/scheibenhort.1.in ${language}/scheibenhort.1 @ONLY)
endforeach()

# The changelog is installed compressed as Debian has it, without name or time stamp.
find_program(GZIP gzip REQUIRED)
set(docs ${PROJECT_BINARY_DIR}/docs)
add_custom_command(OUTPUT ${docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/debian/changelog > ${docs}/changelog.gz
  DEPENDS debian/changelog
  VERBATIM)
add_custom_target(compressed_docs ALL DEPENDS ${docs}/changelog.gz)

install(TARGETS scheibenhort RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES debian/copyright ${docs}/changelog.gz DESTINATION ${SCHEIBENHORT_DOC_DIR})
install(FILES Logo.txt DESTINATION ${SCHEIBENHORT_DOC_DIR}/examples)
configure_file(cmake/InstallSteps.cmake.in install_steps.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/install_steps.cmake)
