# The links of every layer, for tests/layers_test.cpp to hold against the include table; and, on
# the desktop, one small program per library that takes in every object of it with only what it
# links: a call into a library it does not link (one the table does not allow) fails the build
# there, even where the whole game would link.

set(CHARADES_LAYER_LINKS_FILE ${CMAKE_BINARY_DIR}/layer_links.txt)
get_property(_layers GLOBAL PROPERTY CHARADES_LAYERS)
set(_links "")
foreach(layer IN LISTS _layers)
  string(APPEND _links "${layer}:$<JOIN:$<TARGET_PROPERTY:${layer},LINK_LIBRARIES>, >\n")
endforeach()
file(GENERATE OUTPUT ${CHARADES_LAYER_LINKS_FILE} CONTENT "${_links}")

if(NOT EMSCRIPTEN)
  set(_main ${CMAKE_BINARY_DIR}/generated/link_check_main.cpp)
  file(CONFIGURE OUTPUT ${_main} CONTENT "int main() { return 0; }\n")
  foreach(layer IN LISTS _layers)
    get_target_property(_type ${layer} TYPE)
    if(NOT _type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    add_executable(${layer}_link_check ${_main})
    target_link_libraries(${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
endif()
