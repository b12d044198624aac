# The Windows ZIP: both programs, a read-me for Windows users, the licence, and the licence texts
# of the libraries linked into the programs, which their terms ask to travel with them.
# Included from the top-level CMakeLists.txt when building for Windows (scripts/build-windows.sh).
set(VISTAL_THIRD_PARTY_LICENSES "" CACHE STRING
    "Licence texts of the libraries linked into the programs, shipped beside them")

# The run-time of mingw-w64 is linked in as well (-static); the notices its terms ask for come
# from Debian's copyright file of it, with Windows' line ends.
set(mingw_copyright /usr/share/doc/mingw-w64-common/copyright)
set(runtime_notices ${PROJECT_BINARY_DIR}/LICENSE-mingw-w64.txt)
if(EXISTS ${mingw_copyright})
    execute_process(COMMAND dpkg-query -W -f=\${Version} mingw-w64-common
        OUTPUT_VARIABLE mingw_version COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND awk -v version=${mingw_version}
            -f ${CMAKE_CURRENT_LIST_DIR}/runtime_notices.awk ${mingw_copyright}
        OUTPUT_VARIABLE notices COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" "\r\n" notices "${notices}")
    file(WRITE ${runtime_notices} "${notices}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mingw_copyright}
        ${CMAKE_CURRENT_LIST_DIR}/runtime_notices.awk)
else()
    message(WARNING "No ${mingw_copyright}: the ZIP will lack the notices of mingw-w64's run-time")
    set(runtime_notices "")
endif()

install(TARGETS vistal vistal_colormat RUNTIME DESTINATION .)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README-Windows.txt.in
    ${PROJECT_BINARY_DIR}/README-Windows.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/README-Windows.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
    ${VISTAL_THIRD_PARTY_LICENSES} ${runtime_notices} DESTINATION .)

# `cpack` in the build directory makes vistal-<version>-win64.zip, which unpacks into a folder
# of the same name.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vistal)
set(CPACK_PACKAGE_VENDOR "The vistal developers")
set(CPACK_PACKAGE_FILE_NAME vistal-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
