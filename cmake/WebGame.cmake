# The web game: charades.js + charades.wasm + charades.data (the assets and the fonts, packed).
# tools/build_web.sh puts them beside the page, manifest, service worker and icons.

# Fonts from Debian's packages go into the packed assets, where the game looks first. The colour
# emoji font stays out: it is 10 MB, and the game works without any optional font. The two title
# faces are not packed: tools/build_web.sh puts them beside the page, whose loading screen shows
# them too, and the page hands the game the same bytes (web/index.html, web/pre.js).
set(CHARADES_WEB_FONTS
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf)
set(_web_fonts_dir ${CMAKE_BINARY_DIR}/web-fonts)
file(MAKE_DIRECTORY ${_web_fonts_dir})
file(REMOVE ${_web_fonts_dir}/Comfortaa-Bold.ttf ${_web_fonts_dir}/NotoSansArabic-Bold.ttf)
foreach(font ${CHARADES_WEB_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "web build: ${font} is missing (run tools/setup_web.sh)")
  endif()
  file(COPY ${font} DESTINATION ${_web_fonts_dir})
endforeach()

# tools/build_web.sh hands over a copy of assets/ with its pictures packed smaller.
set(CHARADES_WEB_ASSETS ${CMAKE_SOURCE_DIR}/assets CACHE PATH "the assets the page packs")
file(GLOB_RECURSE _web_assets CONFIGURE_DEPENDS ${CHARADES_WEB_ASSETS}/*)
set(_web_js ${CMAKE_SOURCE_DIR}/web/pre.js)
set(_web_lib ${CMAKE_SOURCE_DIR}/web/library.js)

set_target_properties(charades PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${_web_js};${_web_lib};${_web_assets};${CHARADES_WEB_FONTS}")
target_link_options(charades PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # A turn at a pixel ratio of 3 needs about 23 MB (tools/web_figures.sh); more grows as needed.
  -sINITIAL_MEMORY=32MB
  -sTOTAL_STACK=1MB
  -sMAX_WEBGL_VERSION=2
  # SDL's GLES2 renderer uses no extension: enabling every one the browser has cost 40-70 ms of
  # the first frame. Nor does anything read GL errors back.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sGL_TRACK_ERRORS=0
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # Only the wait for IndexedDB sleeps (an EM_ASYNC_JS function); the unwinding stack must hold the deepest save path.
  -sASYNCIFY=1
  -sASYNCIFY_STACK_SIZE=131072
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
  "SHELL:--pre-js ${_web_js}"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
  "SHELL:--preload-file ${CHARADES_WEB_ASSETS}@/assets"
  "SHELL:--preload-file ${_web_fonts_dir}@/assets/fonts")
