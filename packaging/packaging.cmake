# Installation and the Debian package: both programs, a man page, a desktop entry and AppStream
# metadata for each, the icon, and the licence, copyright file and changelog.
# Included from the top-level CMakeLists.txt, so that CPack's configuration lands in the build root.
include(GNUInstallDirs)
set(VISTAL_CONTACT "The vistal developers <vistal@example.org>")
set(generated ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${generated})

install(TARGETS ${VISTAL_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cmake --install --strip, and the package) also drops the .comment section,
# which only names the compilers that built the objects, as Debian's own packaging does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program ${VISTAL_PROGRAMS})
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# Debian keeps man pages and changelogs compressed; -n leaves the time stamp out, so that the
# same source gives the same file.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed_files "")
function(compress_for_install source compressed)
    add_custom_command(OUTPUT ${compressed}
        COMMAND sh -c "\"$1\" -9nc \"$2\" >\"$3\"" sh ${GZIP_PROGRAM} ${source} ${compressed}
        DEPENDS ${source}
        COMMENT "Compressing ${source}"
        VERBATIM)
    set(compressed_files ${compressed_files} ${compressed} PARENT_SCOPE)
endfunction()

foreach(program ${VISTAL_PROGRAMS})
    set(page ${program}.1)
    compress_for_install(${CMAKE_CURRENT_LIST_DIR}/man/${page} ${generated}/${page}.gz)
    install(FILES ${generated}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The documents made from LICENSE and CHANGELOG.md by the awk programs beside this file, at
# configure time; configuring runs again when either changes. Each program's output replaces the
# file only when it differs, so that an unchanged changelog is not compressed again.
find_program(AWK_PROGRAM awk REQUIRED)
function(run_awk program source output_file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${program})
    execute_process(
        COMMAND ${AWK_PROGRAM} ${ARGN} -f ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${program} ${source}
        OUTPUT_FILE ${output_file}.new RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${program} could not read ${source}:\n${errors}")
    endif()
    file(COPY_FILE ${output_file}.new ${output_file} ONLY_IF_DIFFERENT)
endfunction()

set(changelog_options -v package=${PROJECT_NAME} -v "maintainer=${VISTAL_CONTACT}")
run_awk(changelog.awk ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${generated}/newest-release
    ${changelog_options} -v format=version)
file(STRINGS ${generated}/newest-release newest_release)
if(NOT newest_release STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest release is ${newest_release}, "
        "the project's version ${PROJECT_VERSION}: give the release its entry")
endif()
run_awk(changelog.awk ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${generated}/changelog
    ${changelog_options} -v format=debian)
run_awk(changelog.awk ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${generated}/appstream-releases
    ${changelog_options} -v format=appstream)
run_awk(copyright.awk ${PROJECT_SOURCE_DIR}/LICENSE ${generated}/copyright
    -v name=${PROJECT_NAME} -v "contact=${VISTAL_CONTACT}")

compress_for_install(${generated}/changelog ${generated}/changelog.gz)
add_custom_target(compressed_documents ALL DEPENDS ${compressed_files})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${generated}/copyright ${generated}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Each program's desktop entry and AppStream metadata carry the same id (see the metainfo files).
file(READ ${generated}/appstream-releases VISTAL_APPSTREAM_RELEASES)
foreach(program ${VISTAL_PROGRAMS})
    set(id org.example.${program})
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${id}.metainfo.xml.in ${generated}/${id}.metainfo.xml
        @ONLY)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${generated}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/vistal.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/vistal-48.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME vistal.png)

# `cpack` in the build directory (or `cpack --config <build>/CPackConfig.cmake -B <dir>`) makes
# vistal_<version>_<arch>.deb. Its run-time dependencies are not written here: dpkg-shlibdeps
# reads them off the libraries that the programs are linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vistal)
set(CPACK_PACKAGE_VENDOR "The vistal developers")
set(CPACK_PACKAGE_CONTACT "${VISTAL_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive OpenGL teaching viewers")
set(CPACK_PACKAGE_DESCRIPTION "\
Two viewers that show classic OpenGL primitives one at a time: the GLUT\n\
teapot, Bezier curve and patch, a NURBS surface, an RGB colour cube, an\n\
animated finger, the GLU quadrics, a rectangle, a cube and a plane against a\n\
fixed reference frame. Keys, mouse drags and a pop-up menu switch\n\
projection, faces, lines, shading, antialiasing, transparency, scissor,\n\
light placement, level of detail, spin, camera, zoom and frame rate, and the\n\
console reports every change. vistal_colormat is the colour-material\n\
edition.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
