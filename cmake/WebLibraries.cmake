# FriBidi for the web build: tools/build_web.sh compiles it into the library cache (its own
# build is meson), so it is found by hand under the same target name the desktop build uses.
find_path(CHARADES_FRIBIDI_INCLUDE fribidi/fribidi.h REQUIRED)
find_library(CHARADES_FRIBIDI_LIBRARY fribidi REQUIRED)
add_library(PkgConfig::FRIBIDI INTERFACE IMPORTED)
set_target_properties(PkgConfig::FRIBIDI PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CHARADES_FRIBIDI_INCLUDE}/fribidi"
  INTERFACE_LINK_LIBRARIES "${CHARADES_FRIBIDI_LIBRARY}"
  INTERFACE_COMPILE_DEFINITIONS FRIBIDI_LIB_STATIC)

# The static builds name their targets "-static"; give them the names the desktop build uses.
foreach(lib SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${lib} AND TARGET ${lib}-static)
    add_library(${lib} INTERFACE IMPORTED)
    set_target_properties(${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}-static)
  endif()
endforeach()

# zlib and libqrencode for share links, from the same cache, under the desktop build's names.
function(charades_web_library target header library)
  string(MAKE_C_IDENTIFIER "${library}" id)
  find_path(CHARADES_${id}_INCLUDE ${header} REQUIRED)
  find_library(CHARADES_${id}_LIBRARY ${library} REQUIRED)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CHARADES_${id}_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${CHARADES_${id}_LIBRARY}")
endfunction()
charades_web_library(ZLIB::ZLIB zlib.h z)
charades_web_library(PkgConfig::QRENCODE qrencode.h qrencode)
