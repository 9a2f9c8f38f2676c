# The include rule of src/ made the compiler's: each folder of src/ is
# compiled as an object library of its own whose only path into src/ is a
# tree of links holding that folder and the folders below it
# (src/layers.txt). `#include "window/fmain.h"` in src/tools finds no such
# file, whatever the spelling ("…" or <…>); the sources keep their
# `"platform/gbk.h"` form. Core folders also see only QtCore and QtNetwork.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt _qimora_rungs REGEX "^[a-z]")
set(QIMORA_LAYER_FOLDERS)
set(_rung 0)
foreach(_line IN LISTS _qimora_rungs)
  string(REPLACE " " ";" _dirs "${_line}")
  foreach(_d IN LISTS _dirs)
    list(APPEND QIMORA_LAYER_FOLDERS ${_d})
    set(QIMORA_RUNG_${_d} ${_rung})
  endforeach()
  math(EXPR _rung "${_rung} + 1")
endforeach()

file(GLOB _qimora_src_entries LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/src/*)
foreach(_e IN LISTS _qimora_src_entries)
  get_filename_component(_d ${_e} NAME)
  if(IS_DIRECTORY ${_e} AND NOT DEFINED QIMORA_RUNG_${_d})
    message(FATAL_ERROR "src/${_d} is in no layer: add it to src/layers.txt")
  endif()
endforeach()

# Makes <build>/layers/<dir>: a link to src/<dir> and to every folder on a
# lower rung, nothing else. Stale links from an older layer list go first.
function(qimora_layer_tree dir out_var)
  if(NOT DEFINED QIMORA_RUNG_${dir})
    message(FATAL_ERROR "src/${dir} is in no layer: add it to src/layers.txt")
  endif()
  set(tree ${PROJECT_BINARY_DIR}/layers/${dir})
  file(MAKE_DIRECTORY ${tree})
  file(GLOB old LIST_DIRECTORIES true ${tree}/*)
  foreach(link IN LISTS old)
    file(REMOVE ${link})
  endforeach()
  foreach(d IN LISTS QIMORA_LAYER_FOLDERS)
    if(d STREQUAL dir OR QIMORA_RUNG_${d} LESS QIMORA_RUNG_${dir})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${d} ${tree}/${d} SYMBOLIC)
    endif()
  endforeach()
  set(${out_var} ${tree} PARENT_SCOPE)
endfunction()

# Compiles `target` (an object library) as a source of src/<dir> on the
# given side (core or gui) of the program.
function(qimora_layer_target target dir side)
  qimora_layer_tree(${dir} tree)
  target_include_directories(${target} PRIVATE ${tree})
  target_compile_definitions(${target} PRIVATE QIMORA_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${target} PRIVATE qimora_strict Qt6::Core Qt6::Network)
  if(side STREQUAL "gui")
    target_link_libraries(${target} PRIVATE Qt6::Gui Qt6::Widgets)
  endif()
endfunction()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/src/layers.txt)
