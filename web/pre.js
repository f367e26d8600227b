// The page side of the web game, run inside the module before the game starts: the data folder
// on IndexedDB, the hidden text field that brings up the phone's keyboard, the browser's Back,
// the safe area, sound that waits for a tap and goes quiet in the background.
(function () {
  'use strict';
  var dataLoaded = false;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // Writing out after a failed load would wipe what IndexedDB holds, so such saves fail instead.
    var realSyncfs = FS.syncfs;
    FS.syncfs = function (populate, callback) {
      if (!populate && !dataLoaded) {
        callback(new Error('storage was not loaded'));
        return;
      }
      return realSyncfs.apply(FS, arguments);
    };
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('charades-data');
    var done = function (err) {
      dataLoaded = !err;
      rememberLanguage();
      if (err && Module.onStorageRefused) Module.onStorageRefused(err);
      removeRunDependency('charades-data');
    };
    try {
      FS.syncfs(true, done);
    } catch (err) {
      done(err);
    }
  });

  // The loading screen of the next visit speaks the interface language the player chose.
  function rememberLanguage() {
    try {
      var prefs = JSON.parse(FS.readFile('/data/preferences.json', { encoding: 'utf8' }));
      var language = prefs && prefs.ACTIVELANGUAGE;
      if (language === 'English' || language === 'Farsi' || language === 'Finglish')
        localStorage.setItem('charades-language', language);
    } catch (e) {
      // No choice stored yet (a first visit), or no storage: the browser's language is used.
    }
  }

  var field = null;
  var ignoreBlur = false;
  var lastCanvasPress = 0;
  var leaving = false;

  // Straight to the export, not through ccall: the game may be asleep in a save just then.
  function typed() {
    var size = lengthBytesUTF8(field.value) + 1;
    var text = _malloc(size);
    stringToUTF8(field.value, text, size);
    Module._charades_web_typed(text);
    _free(text);
  }

  function makeField() {
    field = document.createElement('input');
    field.type = 'text';
    field.id = 'charades-text';
    field.setAttribute('autocomplete', 'off');
    field.setAttribute('autocapitalize', 'sentences');
    field.setAttribute('enterkeyhint', 'done');
    field.setAttribute('aria-label', 'text');
    document.body.appendChild(field);
    // Every change, composed or not, replaces the game's text: the field is the one truth while
    // the keyboard is open, and a composing Persian keyboard shows its word as it grows.
    field.addEventListener('input', typed);
    field.addEventListener('compositionend', typed);
    field.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' && !e.isComposing) {
        e.preventDefault();
        typed();
        Module._charades_web_key(1);
      }
    });
    field.addEventListener('blur', function () {
      if (ignoreBlur) return;
      // A tap on the game decides for itself whether the field keeps its focus.
      if (performance.now() - lastCanvasPress < 500) return;
      Module._charades_web_key(1);  // the keyboard was closed: end the editing
    });
  }

  function insetProbe() {
    var probe = document.getElementById('charades-safe-area');
    if (!probe) {
      probe = document.createElement('div');
      probe.id = 'charades-safe-area';
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
        'env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    return getComputedStyle(probe);
  }

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  Module.charadesWeb = {
    showField: function (text) {
      if (!field) makeField();
      field.value = text;
      if (document.activeElement !== field) field.focus({ preventScroll: true });
    },
    hideField: function () {
      if (field && document.activeElement === field) {
        ignoreBlur = true;
        field.blur();
        ignoreBlur = false;
      }
    },
    correctField: function (text) {
      if (field) field.value = text;
    },
    inset: function (side) {
      var s = insetProbe();
      var v = [s.paddingLeft, s.paddingTop, s.paddingRight, s.paddingBottom][side];
      return parseFloat(v) || 0;
    },
    leave: function () {
      leaving = true;
      history.go(-2);
    },
  };

  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    var canvas = Module.canvas;
    if (/[?&]test-hooks\b/.test(location.search)) Module._charades_web_enable_test_hooks();

    // A tap on a text field focuses the hidden field inside the tap: phones open their keyboard
    // only for a focus a tap asked for.
    var press = function () { lastCanvasPress = performance.now(); };
    var release = function (x, y) {
      var r = canvas.getBoundingClientRect();
      if (Module._charades_web_field_at(x - r.left, y - r.top)) {
        if (!field) makeField();
        field.focus({ preventScroll: true });
      }
    };
    canvas.addEventListener('touchstart', press, { passive: true });
    canvas.addEventListener('mousedown', press);
    canvas.addEventListener('touchend', function (e) {
      var t = e.changedTouches[0];
      if (t) release(t.clientX, t.clientY);
    });
    canvas.addEventListener('mouseup', function (e) { release(e.clientX, e.clientY); });

    // The browser's Back is the game's back key: one history entry of our own catches it.
    // Browsers pass over entries a page adds before it is touched, so the first comes with the
    // first tap.
    var guarded = false;
    var guard = function () {
      if (guarded || leaving) return;
      guarded = true;
      history.pushState({ charades: true }, '');
    };
    ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, guard, true);
    });
    window.addEventListener('popstate', function () {
      if (leaving || !guarded) return;
      history.pushState({ charades: true }, '');
      Module._charades_web_key(2);
    });

    // The field being typed into stays above the keyboard at the game's own scale: the keyboard
    // only covers the page (the visual viewport shrinks, the layout does not), so the whole game
    // slides up until the field and its buttons sit just above it, and back down when it closes.
    var slide = function (visibleHeight) {
      var typing = field && document.activeElement === field;
      var shift = 0;
      if (typing && visibleHeight < window.innerHeight - 1) {
        var band = Module._charades_web_field_band ? Module._charades_web_field_band() : 0;
        if (band > 0) {
          var top = Math.floor(band / 65536), bottom = band % 65536;
          var margin = 8;
          // Low enough to show the row under the field, never so far that the field leaves the top.
          shift = Math.max(0, Math.min(bottom + margin - visibleHeight, top - margin));
        }
      }
      var wanted = shift > 0 ? 'translateY(' + (-shift) + 'px)' : '';
      if (canvas.style.transform !== wanted) canvas.style.transform = wanted;
      return shift;
    };
    Module.charadesWeb.slide = slide;
    if (window.visualViewport) {
      var fit = function () {
        // Some browsers scroll the page to the field by themselves; the game does the moving.
        if (window.scrollY) window.scrollTo(0, 0);
        slide(window.visualViewport.height + window.visualViewport.offsetTop);
      };
      window.visualViewport.addEventListener('resize', fit);
      window.visualViewport.addEventListener('scroll', fit);
      document.addEventListener('focusout', function () { setTimeout(fit, 0); });
    }

    // Browsers hold sound back until the page is tapped.
    var unlock = function () {
      var ctx = audioContext();
      if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume();
    };
    ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, unlock, true);
    });
    // A page in the background is silent and runs no frames, so the turn's clock waits for the
    // players (the first frame back counts as at most a tenth of a second).
    // (A check before every pass rather than pausing the loop: waking from a save resumes it.)
    var passBefore = Module.preMainLoop;
    Module.preMainLoop = function () {
      if (document.hidden) return false;
      return passBefore ? passBefore() : undefined;
    };
    document.addEventListener('visibilitychange', function () {
      var ctx = audioContext();
      if (!ctx) return;
      if (document.hidden) ctx.suspend();
      else ctx.resume();
    });
  });
})();
