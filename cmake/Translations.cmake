# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
#
# The translations of the window program. translations/cyclarium_<lang>.ts holds each
# language's texts; the build compiles it with lrelease into a .qm file that is embedded in
# the program's resources (":/i18n/cyclarium_<lang>.qm"). `cmake --build build --target
# cyclarium_lupdate` brings the .ts files up to date with the sources after texts changed.
#
# The Qt-free layers mark their texts with CYC_TRANSLATABLE / CYC_TRANSLATABLE3 and look
# them up with Translate(); lupdate reads these as Qt's own markers.

set(CYCLARIUM_LANGUAGES de)
set(qt_tool_hints ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
    /usr/lib/qt6/bin)
find_program(CYCLARIUM_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${qt_tool_hints} REQUIRED)
find_program(CYCLARIUM_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_tool_hints} REQUIRED)
# No line numbers in the .ts files: moving code does not change them.
set(CYCLARIUM_LUPDATE_OPTIONS -locations none -tr-function-alias
    "QT_TRANSLATE_NOOP+=CYC_TRANSLATABLE,QT_TRANSLATE_NOOP3+=CYC_TRANSLATABLE3,translate+=Translate"
    -extensions cpp,h)

set(ts_files)
set(qm_files)
set(qm_dir ${PROJECT_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${qm_dir})
foreach(lang IN LISTS CYCLARIUM_LANGUAGES)
  set(ts ${PROJECT_SOURCE_DIR}/translations/cyclarium_${lang}.ts)
  set(qm ${qm_dir}/cyclarium_${lang}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CYCLARIUM_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling the ${lang} translation")
  list(APPEND ts_files ${ts})
  list(APPEND qm_files ${qm})
endforeach()

# lupdate writes into the source tree, so it runs only when asked for.
add_custom_target(cyclarium_lupdate
  COMMAND ${CYCLARIUM_LUPDATE} ${CYCLARIUM_LUPDATE_OPTIONS} -no-obsolete ${PROJECT_SOURCE_DIR}/src
          -ts ${ts_files}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)

# The compiled translations, embedded in the layer that installs them at the start.
set(qrc ${qm_dir}/translations.qrc)
set(qrc_text "<RCC>\n  <qresource prefix=\"/i18n\">\n")
foreach(lang IN LISTS CYCLARIUM_LANGUAGES)
  string(APPEND qrc_text "    <file>cyclarium_${lang}.qm</file>\n")
endforeach()
string(APPEND qrc_text "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${qrc} CONTENT "${qrc_text}")
set(qrc_cpp ${qm_dir}/qrc_translations.cpp)
add_custom_command(OUTPUT ${qrc_cpp}
  COMMAND Qt6::rcc --name cyclarium_translations --output ${qrc_cpp} ${qrc}
  DEPENDS ${qrc} ${qm_files}
  WORKING_DIRECTORY ${qm_dir}
  VERBATIM)
set_source_files_properties(${qrc_cpp} PROPERTIES SKIP_AUTOGEN ON)
target_sources(cyclarium_platform PRIVATE ${qrc_cpp})
