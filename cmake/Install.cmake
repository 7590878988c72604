# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# What `cmake --install` puts where: the two programs, and on Linux and the BSDs the
# desktop entry, the AppStream metainfo, the icon in the hicolor theme and the man pages.
include(GNUInstallDirs)

set(CYCLARIUM_HOMEPAGE_URL "https://cyclarium.org" CACHE STRING
    "The project's home page, named in the metainfo and the package")
set(CYCLARIUM_SCREENSHOT_URL "${CYCLARIUM_HOMEPAGE_URL}/screenshots" CACHE STRING
    "Where the metainfo's screenshots (the pictures in docs/) are published")
# The day this version was released; the metainfo's release entry and the man pages say it.
set(CYCLARIUM_RELEASE_DATE "2026-12-13")

install(TARGETS cyclarium cyclarium-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NOT UNIX OR APPLE)
  return()
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)

configure_file(${packaging}/cyclarium.desktop.in ${generated}/${CYCLARIUM_APP_ID}.desktop COPYONLY)
configure_file(${packaging}/cyclarium.metainfo.xml.in ${generated}/${CYCLARIUM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${CYCLARIUM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${CYCLARIUM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn at build time by the same code that draws the window icon, so the
# launcher and the window always show one picture and no binary picture is kept in git.
set(icon_sizes 48 128 256)
set(icon_dir ${generated}/icons)
set(icon_files ${icon_dir}/scalable/cyclarium.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files ${icon_dir}/${size}x${size}/cyclarium.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:cyclarium_make_icons> ${icon_dir} cyclarium ${icon_sizes}
  DEPENDS cyclarium_make_icons
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(cyclarium_icons ALL DEPENDS ${icon_files})
install(FILES ${icon_dir}/scalable/cyclarium.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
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
