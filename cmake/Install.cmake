# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# What `cmake --install` puts where: the two programs, and on Linux and the BSDs the
# desktop entry, the AppStream metainfo, the icon in the hicolor theme and the man pages.
include(GNUInstallDirs)

# The project has no web site yet: the metainfo names a home page and screenshots only
# once these are given.
set(CYCLARIUM_HOMEPAGE_URL "" CACHE STRING
    "The project's home page, named in the metainfo (none yet)")
set(CYCLARIUM_SCREENSHOT_URL "" CACHE STRING
    "Where the metainfo's screenshots (the pictures in docs/) are published (nowhere yet)")
# The day this version was released; the metainfo's release entry and the man pages say it.
set(CYCLARIUM_RELEASE_DATE "2026-12-13")

install(TARGETS cyclarium cyclarium-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NOT UNIX OR APPLE)
  return()
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)

configure_file(${packaging}/cyclarium.desktop.in ${generated}/${CYCLARIUM_APP_ID}.desktop COPYONLY)
set(CYCLARIUM_METAINFO_HOMEPAGE "")
if(CYCLARIUM_HOMEPAGE_URL)
  set(CYCLARIUM_METAINFO_HOMEPAGE "  <url type=\"homepage\">${CYCLARIUM_HOMEPAGE_URL}</url>\n")
endif()
set(CYCLARIUM_METAINFO_SCREENSHOTS "")
if(CYCLARIUM_SCREENSHOT_URL)
  file(READ ${packaging}/cyclarium.screenshots.xml.in screenshots)
  string(CONFIGURE "${screenshots}" CYCLARIUM_METAINFO_SCREENSHOTS @ONLY)
endif()
configure_file(${packaging}/cyclarium.metainfo.xml.in ${generated}/${CYCLARIUM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${CYCLARIUM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${CYCLARIUM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is the one drawing the program's windows use (PaintAppIcon), written out as
# packaging/cyclarium.svg by cyclarium_make_icons; a test keeps the file equal to the
# drawing. The build only renders that file into PNGs with rsvg-convert, so it runs nothing
# it built itself and works as well when cross-compiling, and no binary picture is kept
# in git.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${packaging}/cyclarium.svg)
set(icon_sizes 48 128 256)
set(icon_dir ${generated}/icons)
set(icon_files)
foreach(size IN LISTS icon_sizes)
  set(png ${icon_dir}/${size}x${size}/cyclarium.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Drawing the ${size}x${size} desktop icon"
    VERBATIM)
  list(APPEND icon_files ${png})
endforeach()
add_custom_target(cyclarium_icons ALL DEPENDS ${icon_files})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS icon_sizes)
  install(FILES ${icon_dir}/${size}x${size}/cyclarium.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Man pages, compressed as Debian's tools expect them.
find_program(GZIP_PROGRAM gzip)
set(man_pages)
foreach(page cyclarium cyclarium-cli)
  configure_file(${packaging}/man/${page}.1.in ${generated}/man/${page}.1 @ONLY)
  if(GZIP_PROGRAM)
    add_custom_command(
      OUTPUT ${generated}/man/${page}.1.gz
      COMMAND ${GZIP_PROGRAM} -9 -n -c ${generated}/man/${page}.1 > ${generated}/man/${page}.1.gz
      DEPENDS ${generated}/man/${page}.1
      COMMENT "Compressing ${page}(1)")
    list(APPEND man_pages ${generated}/man/${page}.1.gz)
  else()
    list(APPEND man_pages ${generated}/man/${page}.1)
  endif()
endforeach()
add_custom_target(cyclarium_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
