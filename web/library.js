// JavaScript the game links in: SDL's audio code calls emscripten helpers that are only linked
// when something asks for them.
mergeInto(LibraryManager.library, {
  charades_web_link_helpers__deps: ['$autoResumeAudioContext', '$dynCall', '$stringToNewUTF8'],
  charades_web_link_helpers: function () {},
});
