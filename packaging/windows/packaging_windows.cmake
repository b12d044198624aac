# The Windows ZIP: both programs, a read-me for Windows users, the licence, and the licence texts
# of the libraries linked into the programs, which their terms ask to travel with them.
# Included from the top-level CMakeLists.txt when building for Windows (scripts/build-windows.sh).
set(VISTAL_THIRD_PARTY_LICENSES "" CACHE STRING
    "Licence texts of the libraries linked into the programs, shipped beside them")

install(TARGETS vistal vistal_colormat RUNTIME DESTINATION .)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README-Windows.txt.in
    ${PROJECT_BINARY_DIR}/README-Windows.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/README-Windows.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
    ${VISTAL_THIRD_PARTY_LICENSES} DESTINATION .)

# `cpack` in the build directory makes vistal-<version>-win64.zip, which unpacks into a folder
# of the same name.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vistal)
set(CPACK_PACKAGE_VENDOR "The vistal developers")
set(CPACK_PACKAGE_FILE_NAME vistal-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
