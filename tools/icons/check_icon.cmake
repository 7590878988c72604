# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# Fails when the desktop icon kept in packaging/ is no longer what the program draws as
# its window icon.
#   cmake -DTOOL=cyclarium_make_icons -DFOLDER=scratch -DEXPECTED=packaging/cyclarium.svg -P check_icon.cmake
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${TOOL} ${FOLDER} cyclarium RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cyclarium_make_icons failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/scalable/cyclarium.svg ${EXPECTED}
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${EXPECTED} differs from the program's icon drawing; "
                      "remake it with `cmake --build build --target cyclarium_icon_svg`")
endif()
