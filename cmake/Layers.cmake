# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
#
# cyclarium_layer(name below...) makes the library cyclarium_<name> from src/<name>/ and
# gives it an include root of its own in the build tree: a folder that links to src/<name>
# and to the layers below it, and to nothing else. `#include "ui/date_dialog.h"` in a file of
# a lower layer therefore names a file its compiler cannot find.

set(CYCLARIUM_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

function(cyclarium_layer name)
  set(root ${CYCLARIUM_LAYER_ROOT}/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(layer ${name} ${ARGN})
    if(NOT EXISTS ${root}/${layer})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC
           RESULT link_result)
      if(NOT link_result EQUAL 0)
        # Where the file system has no symbolic links, the layer sees the whole tree
        # and tools/check-layers.sh is the only guard.
        set(root ${PROJECT_SOURCE_DIR}/src)
        break()
      endif()
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${name}/*.h)
  # The two programs' main files build executables of their own.
  list(FILTER sources EXCLUDE REGEX "/app/[^/]*main\\.cpp$")
  add_library(cyclarium_${name} STATIC ${sources})
  target_include_directories(cyclarium_${name} PRIVATE ${root})
  foreach(layer ${ARGN})
    target_link_libraries(cyclarium_${name} PUBLIC cyclarium_${layer})
  endforeach()
endfunction()
