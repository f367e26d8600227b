// The page side of the web game, run inside the module before the game starts: the data folder
// on IndexedDB, the hidden text field that brings up the phone's keyboard, the browser's Back,
// the safe area, sound that waits for a tap and goes quiet in the background.
(function () {
  'use strict';
  var dataLoaded = false;

  // A share link opens the game with its topic after "#t=". The game asks about it once: the
  // fragment leaves the address bar at once, so a reload or a bookmark does not ask again.
  var openedLink = null;
  if (/^#t=/.test(location.hash)) {
    openedLink = location.href;
    history.replaceState(history.state, '', location.pathname + location.search);
  }

  // Hands a string to one of the game's exports (straight, not through ccall: the game may be
  // asleep in a save just then).
  function toGame(exported, value) {
    var size = lengthBytesUTF8(value) + 1;
    var text = _malloc(size);
    stringToUTF8(value, text, size);
    exported(text);
    _free(text);
  }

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
      if (err && Module.onStorageRefused) Module.onStorageRefused(err);
      removeRunDependency('charades-data');
    };
    try {
      FS.syncfs(true, done);
    } catch (err) {
      done(err);
    }
  });

  var field = null;
  var ignoreBlur = false;
  var lastCanvasPress = 0;
  var leaving = false;

  // Straight to the export, not through ccall: the game may be asleep in a save just then.
  function typed() {
    toGame(Module._charades_web_typed, field.value);
  }

  // Copying needs the page focused and, without the clipboard API, a selected text area.
  function copyText(text) {
    var fallback = function () {
      var area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      var ok = false;
      try {
        ok = document.execCommand('copy');
      } catch (e) {}
      document.body.removeChild(area);
      return ok;
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(fallback);
      return true;
    }
    return fallback();
  }

  function pickFile() {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.style.display = 'none';
    document.body.appendChild(input);
    var settle = function (text) {
      if (input.parentNode) document.body.removeChild(input);
      toGame(Module._charades_web_file_picked, text === null ? '' : '\u0001' + text);
    };
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      if (!file) return settle(null);
      file.text().then(settle, function () { settle(null); });
    });
    input.addEventListener('cancel', function () { settle(null); });
    input.click();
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
    pageAddress: function () {
      return location.origin + location.pathname;
    },
    canShare: function () {
      return !!navigator.share;
    },
    share: function (title, url) {
      navigator.share({ title: title, url: url }).catch(function () {});
    },
    copy: copyText,
    takeOpenedLink: function () {
      var link = openedLink;
      openedLink = null;
      return link;
    },
    download: function (name, text) {
      var url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      document.body.removeChild(a);
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    },
    pickFile: pickFile,
    canVibrate: function () {
      return typeof navigator.vibrate === 'function';
    },
    vibrate: function (pattern) {
      try {
        navigator.vibrate(pattern);
      } catch (e) {}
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

    // The field being typed into stays above the keyboard: where the keyboard only covers the
    // page (the visual viewport shrinks, the layout does not), the canvas shrinks with it and
    // the game letterboxes itself into what is left.
    if (window.visualViewport) {
      var fit = function () {
        var typing = field && document.activeElement === field;
        var h = window.visualViewport.height;
        var covered = typing && h < window.innerHeight - 1;
        var wanted = covered ? h + 'px' : '';
        if (canvas.style.height !== wanted) {
          canvas.style.height = wanted;
          window.dispatchEvent(new Event('resize'));  // SDL sizes the canvas on resize
        }
      };
      window.visualViewport.addEventListener('resize', fit);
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
