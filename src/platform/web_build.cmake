# The web build (Emscripten; scripts/build-web.sh configures it): the window is the page's canvas,
# drawn by Mesa's OSMesa, and each program is linked as one HTML page that holds everything it
# needs, so that it works opened from disk as well as from a web server.
target_sources(vistal_viewer PRIVATE src/platform/web_window.cpp)

# Emscripten's own find module for OpenGL names its emulation of GL on WebGL, which the programs
# do not use: GL and GLU are Mesa's, built for the page into VISTAL_WEB_PREFIX.
set(VISTAL_WEB_PREFIX "" CACHE PATH "Where scripts/build-web.sh put Mesa, GLU and their headers")
add_library(OpenGL::GL STATIC IMPORTED)
set_target_properties(OpenGL::GL PROPERTIES IMPORTED_LOCATION ${VISTAL_WEB_PREFIX}/lib/libOSMesa.a
    INTERFACE_INCLUDE_DIRECTORIES ${VISTAL_WEB_PREFIX}/include)
add_library(OpenGL::GLU STATIC IMPORTED)
set_target_properties(OpenGL::GLU PROPERTIES IMPORTED_LOCATION ${VISTAL_WEB_PREFIX}/lib/libGLU.a
    INTERFACE_LINK_LIBRARIES OpenGL::GL)

set(web_page_library ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web_page.js)
list(JOIN VISTAL_PROGRAMS ", " VISTAL_PAGE_PROGRAMS)
foreach(program IN LISTS VISTAL_PROGRAMS)
    set(VISTAL_PAGE_PROGRAM ${program})
    set(shell ${CMAKE_CURRENT_BINARY_DIR}/${program}-page.html)
    configure_file(src/platform/web_page.html ${shell} @ONLY)
    set_target_properties(${program} PROPERTIES SUFFIX .html
        LINK_DEPENDS "${shell};${web_page_library}")
    # The wasm and the JavaScript inside the page (SINGLE_FILE); memory grows with the window.
    # Emscripten's HTML minifier fails on Debian's build, and is not needed. The code is compiled
    # optimised; optimising the linked wasm again (-O2, -O3) took 30 to 60 s a program on one core
    # and gained 3 % of a frame and 3 % of the compressed size.
    target_link_options(${program} PRIVATE
        --shell-file ${shell} --js-library ${web_page_library}
        -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0 -O1)
endforeach()
