# The Windows zip: one folder holding the program, the sample logo beside it, the licence and the
# README. Started in the unpacked folder, the program finds the logo there; it needs nothing else.
install(TARGETS scheibenhort RUNTIME DESTINATION .)
install(FILES Logo.txt README.md DESTINATION .)
# Windows opens a file by its extension.
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
