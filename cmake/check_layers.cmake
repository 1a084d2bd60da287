# Checks that the sources under ROOT include downward only. LAYERS names the folders under ROOT
# from the bottom layer to the top one; a file may include headers of its own layer and of the
# layers below it. Files directly under ROOT (main.cpp) sit above every layer. A folder that is
# not in LAYERS fails the check, so that a new layer is given its place in the order.
#
#   cmake -DROOT=src "-DLAYERS=data;base;..." -P check_layers.cmake

if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "check_layers: ROOT and LAYERS are needed")
endif()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
list(LENGTH LAYERS top)

# The rank of the layer that holds a path relative to ROOT, or -1 for a folder of no layer.
function(layer_rank path out)
  string(FIND "${path}" "/" slash)
  if(slash EQUAL -1)
    set(${out} ${top} PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${path}" 0 ${slash} folder)
  list(FIND LAYERS "${folder}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
list(SORT sources)
set(faults 0)
foreach(source IN LISTS sources)
  layer_rank("${source}" own)
  if(own EQUAL -1)
    message("${source}: its folder is not one of the layers ${LAYERS}")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    string(FIND "${header}" "/" slash)
    if(slash EQUAL -1)
      continue()  # a header beside the file, in its own layer
    endif()
    layer_rank("${header}" target)
    if(target EQUAL -1)
      message("${source} includes \"${header}\", which is in no layer")
      math(EXPR faults "${faults} + 1")
    elseif(target GREATER own)
      message("${source} includes \"${header}\" from the layer above")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the order of the layers")
endif()
list(LENGTH sources count)
message("${count} files include downward only")
