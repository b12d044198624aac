# Installation and the Debian package: both programs, a man page, a desktop entry and the icon.
# Included from the top-level CMakeLists.txt, so that CPack's configuration lands in the build root.
include(GNUInstallDirs)

install(TARGETS vistal vistal_colormat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Man pages are installed compressed, as Debian has them; -n leaves the time stamp out.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed_man_pages "")
foreach(page vistal.1 vistal_colormat.1)
    set(source ${CMAKE_CURRENT_LIST_DIR}/man/${page})
    set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND sh -c "\"$1\" -9nc \"$2\" >\"$3\"" sh ${GZIP_PROGRAM} ${source} ${compressed}
        DEPENDS ${source}
        COMMENT "Compressing man page ${page}"
        VERBATIM)
    list(APPEND compressed_man_pages ${compressed})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${compressed_man_pages})
install(FILES ${compressed_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/vistal.desktop ${CMAKE_CURRENT_LIST_DIR}/vistal_colormat.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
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
set(CPACK_PACKAGE_CONTACT "The vistal developers <vistal@example.org>")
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
