# The Windows ZIP: both programs, a read-me for Windows users, the licence, and the licence texts
# of the libraries linked into the programs, which their terms ask to travel with them; and each
# program's resources: the project's icon, its version information and its manifest.
# Included from the top-level CMakeLists.txt when building for Windows (scripts/build-windows.sh).
set(VISTAL_THIRD_PARTY_LICENSES "" CACHE STRING
    "Licence texts of the libraries linked into the programs, shipped beside them")

# The icon, made from the project's SVG by ImageMagick in the sizes Explorer and the task bar ask
# for. The SVG is drawn at twice its size first, so that the largest is not scaled up.
# ImageMagick 7 names its program magick, Debian 12's ImageMagick 6 convert: a name that on Windows
# belongs to a file-system tool, and is looked for only elsewhere.
if(CMAKE_HOST_WIN32)
    find_program(VISTAL_IMAGEMAGICK magick REQUIRED)
else()
    find_program(VISTAL_IMAGEMAGICK NAMES magick convert REQUIRED)
endif()
set(windows_icon ${PROJECT_BINARY_DIR}/vistal.ico)
set(icon_source ${PROJECT_SOURCE_DIR}/packaging/icons/vistal.svg)
add_custom_command(OUTPUT ${windows_icon}
    COMMAND ${VISTAL_IMAGEMAGICK} -background none -density 192 ${icon_source}
        -define icon:auto-resize=256,48,32,16 ${windows_icon}
    DEPENDS ${icon_source}
    COMMENT "Making the Windows icon from ${icon_source}"
    VERBATIM)
add_custom_target(windows_icon DEPENDS ${windows_icon})

# Version numbers as the version resource and the manifest write them: four parts.
set(VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
string(REPLACE "." "," VERSION_COMMAS ${VERSION_QUAD})
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set(CPACK_PACKAGE_VENDOR "The vistal developers")
enable_language(RC)
foreach(PROGRAM ${VISTAL_PROGRAMS})
    set(MANIFEST ${PROJECT_BINARY_DIR}/${PROGRAM}.manifest)
    set(ICON ${windows_icon})
    set(resources ${PROJECT_BINARY_DIR}/${PROGRAM}.rc)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/vistal.manifest.in ${MANIFEST} @ONLY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/vistal.rc.in ${resources} @ONLY)
    target_sources(${PROGRAM} PRIVATE ${resources})
    # windres reads the icon and the manifest itself: a change to them must rebuild the resources.
    set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${windows_icon};${MANIFEST}")
    add_dependencies(${PROGRAM} windows_icon)
endforeach()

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

install(TARGETS ${VISTAL_PROGRAMS} RUNTIME DESTINATION .)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README-Windows.txt.in
    ${PROJECT_BINARY_DIR}/README-Windows.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/README-Windows.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
    ${VISTAL_THIRD_PARTY_LICENSES} ${runtime_notices} DESTINATION .)

# `cpack` in the build directory makes vistal-<version>-win64.zip, which unpacks into a folder
# of the same name.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vistal)
set(CPACK_PACKAGE_FILE_NAME vistal-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
