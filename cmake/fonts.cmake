# Fonts are generated at build time from Debian's font data packages; no font
# data lives in the repository. The generator reads the VGA console fonts of
# console-setup-linux and the Hershey fonts of hershey-fonts-data, and gives the
# stroked fonts the period fonts' widths and heights (fontgen/period_metrics.txt).

set(QUORVA_CONSOLEFONT_DIR /usr/share/consolefonts CACHE PATH "Folder of the PSF console fonts")
set(QUORVA_HERSHEY_DIR /usr/share/hershey-fonts CACHE PATH "Folder of the Hershey fonts (*.jhf)")

# The Hershey faces the stroked fonts are built from (see fontgen/fontgen.cpp).
set(QUORVA_HERSHEY_FACES rowmans rowmand rowmant gothgbt scripts timesib timesr futuram futural greeks greekc)

file(GLOB QUORVA_CONSOLE_FONT_FILES ${QUORVA_CONSOLEFONT_DIR}/*VGA8.psf.gz ${QUORVA_CONSOLEFONT_DIR}/*VGA16.psf.gz)
file(GLOB QUORVA_CONSOLE_FONT_FILES_8 ${QUORVA_CONSOLEFONT_DIR}/*VGA8.psf.gz)
if(NOT QUORVA_CONSOLE_FONT_FILES_8)
  message(FATAL_ERROR "No 8x8 VGA console font (*VGA8.psf.gz) in ${QUORVA_CONSOLEFONT_DIR}: "
                      "install the Debian package console-setup-linux (make deps does).")
endif()

set(QUORVA_HERSHEY_FILES "")
foreach(face ${QUORVA_HERSHEY_FACES})
  set(file ${QUORVA_HERSHEY_DIR}/${face}.jhf)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "Missing Hershey font ${file}: "
                        "install the Debian package hershey-fonts-data (make deps does).")
  endif()
  list(APPEND QUORVA_HERSHEY_FILES ${file})
endforeach()

add_executable(quorva_fontgen ${CMAKE_SOURCE_DIR}/fontgen/fontgen.cpp ${CMAKE_SOURCE_DIR}/fontgen/glyph_geometry.cpp
                              ${CMAKE_SOURCE_DIR}/fontgen/cp437_glyphs.cpp ${CMAKE_SOURCE_DIR}/fontgen/hershey_faces.cpp
                              ${CMAKE_SOURCE_DIR}/fontgen/bold_face.cpp ${CMAKE_SOURCE_DIR}/fontgen/stroke_body.cpp)
set(QUORVA_PERIOD_METRICS ${CMAKE_SOURCE_DIR}/fontgen/period_metrics.txt)
target_link_libraries(quorva_fontgen PRIVATE ZLIB::ZLIB)

set(QUORVA_FONT_DATA_CPP ${CMAKE_BINARY_DIR}/generated/font_data.cpp)
set(QUORVA_FONT_DATA_H ${CMAKE_BINARY_DIR}/generated/font_data.h)
add_custom_command(
  OUTPUT ${QUORVA_FONT_DATA_CPP} ${QUORVA_FONT_DATA_H}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND quorva_fontgen ${QUORVA_CONSOLEFONT_DIR} ${QUORVA_HERSHEY_DIR} ${QUORVA_PERIOD_METRICS}
          ${QUORVA_FONT_DATA_CPP} ${QUORVA_FONT_DATA_H}
  DEPENDS quorva_fontgen ${QUORVA_CONSOLE_FONT_FILES} ${QUORVA_HERSHEY_FILES} ${QUORVA_PERIOD_METRICS}
  COMMENT "Generating the fonts from console-setup-linux and hershey-fonts-data"
  VERBATIM)

list(APPEND QUORVA_GENERATED_SOURCES ${QUORVA_FONT_DATA_CPP} ${QUORVA_FONT_DATA_H})
