# What an install puts where: the program in bin, its manual pages in English and German, and the
# licence, the changelog and the sample logo in its documentation folder. The Debian package
# installs the same, but for the licence, which Debian's copyright file holds there in its place;
# debhelper compresses the changelog and the pages, as Debian has them.
set(SCHEIBENHORT_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/scheibenhort)
install(TARGETS scheibenhort RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES LICENSE debian/changelog DESTINATION ${SCHEIBENHORT_DOC_DIR})
install(FILES Logo.txt DESTINATION ${SCHEIBENHORT_DOC_DIR}/examples)

# The manual pages name the folder of the sample logo under the prefix that the build is
# configured for, and are filled in when it is configured. "." is the English page, under doc/
# itself and under the manual's root.
set(SCHEIBENHORT_MANUAL_LANGUAGES . de)
set(SCHEIBENHORT_EXAMPLES_DIR ${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/scheibenhort/examples)
foreach(language IN LISTS SCHEIBENHORT_MANUAL_LANGUAGES)
  configure_file(doc/${language}/scheibenhort.1.in ${language}/scheibenhort.1 @ONLY)
  set(man_folder ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  cmake_path(NORMAL_PATH man_folder)
  install(FILES ${PROJECT_BINARY_DIR}/${language}/scheibenhort.1 DESTINATION ${man_folder})
endforeach()
