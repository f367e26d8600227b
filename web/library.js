// JavaScript the game links in: SDL's audio code calls emscripten helpers that are only linked
// when something asks for them.
mergeInto(LibraryManager.library, {
  charades_web_link_helpers__deps: ['$autoResumeAudioContext', '$dynCall', '$stringToNewUTF8'],
  charades_web_link_helpers: function () {},

  // Asked for before SDL makes its WebGL context: the canvas keeps its picture between frames,
  // so a frame draws again only what changed on it.
  charades_web_keep_drawing_buffer__deps: ['$EGL'],
  charades_web_keep_drawing_buffer: function () {
    EGL.contextAttributes.preserveDrawingBuffer = true;
  },
  // Whether the context SDL made keeps it (a browser may refuse).
  charades_web_drawing_buffer_kept__deps: ['$GL'],
  charades_web_drawing_buffer_kept: function () {
    var gl = GL.currentContext && GL.currentContext.GLctx;
    var attributes = gl && gl.getContextAttributes();
    return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
  },
});
