# The Windows zip: one folder holding the program, the sample logo beside it, the licence and the
# README. Started in the unpacked folder, the program finds the logo there; it needs nothing else.
install(TARGETS scheibenhort RUNTIME DESTINATION .)
install(FILES Logo.txt README.md DESTINATION .)
# Windows opens a file by its extension.
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME scheibenhort-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_NAME scheibenhort)
set(CPACK_STRIP_FILES ON)
# What cpack packs depends neither on the builder nor on the file system: the project's cpack
# settings date it, and the normalising script orders and normalises its members.
set(CPACK_SCHEIBENHORT_SOURCE_DATE_EPOCH ${SCHEIBENHORT_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/NormaliseZip.cmake)
include(CPack)
