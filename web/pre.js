// The page side of the web game, run inside the module before the game starts: the data folder
// on IndexedDB, the hidden text field that brings up the phone's keyboard, the browser's Back,
// the safe area, sound that waits for a tap and goes quiet in the background.
(function () {
  'use strict';
  var dataLoaded = false;
  // Only one page of the game writes to the data folder at a time, as only one copy of the
  // desktop game does: the writer holds a lock, and a page that wants to play in its stead asks
  // the writer to stop first, so that it loads what the writer saved last.
  var writer = false;
  var stopped = false;
  var syncing = 0;
  var afterSyncs = [];
  var releaseLock = null;
  var LOCK = 'charades-data';
  var TAKE_OVER = 'charades-take-over';

  // The page speaks the game's interface language before the game runs (web/index.html).
  function rememberLanguage() {
    try {
      var prefs = JSON.parse(FS.readFile('/data/preferences.json', { encoding: 'utf8' }));
      if (typeof prefs.ACTIVELANGUAGE === 'string')
        localStorage.setItem('charades-language', prefs.ACTIVELANGUAGE);
    } catch (err) {
      // No settings yet, or no local storage: the page guesses from the browser's language.
    }
  }

  function whenSynced(then) {
    if (syncing === 0) then();
    else afterSyncs.push(then);
  }

  // This page must write no more: another one plays now (or took the lock by force).
  function stopWriting() {
    if (stopped) return;
    stopped = true;
    writer = false;
    whenSynced(function () {
      if (releaseLock) releaseLock();
      releaseLock = null;
      if (sound) sound.suspend();
      if (Module.onPlayedElsewhere) {
        Module.onPlayedElsewhere(function () {
          sessionStorage.setItem(TAKE_OVER, '1');
          location.reload();
        });
      }
    });
  }

  // Calls start() once this page is the writer. Without the Web Locks API (older browsers) every
  // page writes, as before.
  function becomeWriter(start) {
    if (!navigator.locks) {
      writer = true;
      start();
      return;
    }
    var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(LOCK) : null;
    if (channel) {
      channel.onmessage = function (e) {
        if (e.data === TAKE_OVER && writer) stopWriting();
      };
    }
    var started = false;
    // Asks for the lock; `onMissed` runs when it was not had within `wait` ms.
    var request = function (options, wait, onMissed) {
      var abort = typeof AbortController === 'function' ? new AbortController() : null;
      var timer = wait && abort ? setTimeout(function () { abort.abort(); }, wait) : null;
      if (abort && wait) options.signal = abort.signal;
      var held = false;
      navigator.locks.request(LOCK, options, function () {
        clearTimeout(timer);
        held = true;
        writer = true;
        if (!started) {
          started = true;
          start();
        }
        return new Promise(function (release) { releaseLock = release; });
      }).catch(function () {
        if (held) stopWriting();  // taken by force: another page plays now
        else if (onMissed) onMissed();
      });
    };
    var takeOver = function () {
      if (channel) channel.postMessage(TAKE_OVER);
      // A writer that does not answer (a frozen page) loses the lock by force.
      request({}, 3000, function () { request({ steal: true }, 0, null); });
    };
    if (sessionStorage.getItem(TAKE_OVER)) {
      sessionStorage.removeItem(TAKE_OVER);
      takeOver();
      return;
    }
    // A page that is reloading may still hold it for a moment.
    request({}, 1500, function () {
      if (Module.onOpenElsewhere) Module.onOpenElsewhere(takeOver);
      else takeOver();
    });
  }

  // The game decodes its own pictures and sounds; without these the page would first have the
  // browser decode every packed picture and sound (an image, a canvas and an audio element
  // each) before the game may start, for nothing.
  Module.noImageDecoding = true;
  Module.noAudioDecoding = true;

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
    // Writing out after a failed load would wipe what IndexedDB holds, so such saves fail
    // instead; so do the saves of a page that another one has taken over from. (The file
    // system's own, not FS.syncfs: a file's fsync goes straight to it.)
    var realSyncfs = IDBFS.syncfs;
    IDBFS.syncfs = function (mount, populate, callback) {
      if (!populate && (!dataLoaded || !writer)) {
        callback(new Error(dataLoaded ? 'the game plays in another page' : 'storage was not loaded'));
        return;
      }
      ++syncing;
      var finish = function (err) {
        --syncing;
        if (!err) rememberLanguage();
        callback(err);
        if (syncing === 0) afterSyncs.splice(0).forEach(function (then) { then(); });
      };
      try {
        return realSyncfs.call(IDBFS, mount, populate, finish);
      } catch (err) {
        finish(err);
      }
    };
    // The title faces the page fetched for its loading screen (web/index.html).
    var fonts = window.charadesFonts || {};
    Object.keys(fonts).forEach(function (file) {
      var dependency = 'charades-font-' + file;
      addRunDependency(dependency);
      fonts[file].then(function (bytes) {
        ['/assets', '/assets/fonts'].forEach(function (dir) {
          try {
            FS.mkdir(dir);
          } catch (err) {}  // there already
        });
        FS.writeFile('/assets/fonts/' + file, new Uint8Array(bytes));
      }).catch(function (err) {
        console.warn('charades: no font ' + file + ' (another face stands in)', err);
      }).then(function () {
        removeRunDependency(dependency);
      });
    });
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('charades-data');
    var done = function (err) {
      dataLoaded = !err;
      rememberLanguage();
      if (err && Module.onStorageRefused) Module.onStorageRefused(err);
      removeRunDependency('charades-data');
    };
    // Without IndexedDB, emscripten's IndexedDB file system would stop the whole game.
    var idb = null;
    try {
      idb = window.indexedDB;
    } catch (err) {
      idb = null;
    }
    if (!idb) {
      done(new Error('this browser has no IndexedDB'));
      return;
    }
    becomeWriter(function () {
      try {
        FS.syncfs(true, done);
      } catch (err) {
        done(err);
      }
    });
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

  // A field can hold half of a UTF-16 pair (a cut-off emoji), which emscripten's encoder turns
  // into another character or into bytes that are no UTF-8: it becomes U+FFFD here.
  function wellFormed(s) {
    var out = '';
    for (var i = 0; i < s.length; ++i) {
      var c = s.charCodeAt(i);
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.length) {
        var d = s.charCodeAt(i + 1);
        if (d >= 0xDC00 && d <= 0xDFFF) {
          out += s[i] + s[i + 1];
          ++i;
          continue;
        }
      }
      out += c >= 0xD800 && c <= 0xDFFF ? '\uFFFD' : s[i];
    }
    return out;
  }

  // Straight to the export, not through ccall: the game may be asleep in a save just then.
  function typed() {
    var value = wellFormed(field.value);
    if (value !== field.value) field.value = value;
    toGame(Module._charades_web_typed, value);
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

  // The game's sound (platform/sdl/WebAudio.cpp): clips fetched from the page's folder at their
  // first use, decoded by the browser and played by its own audio thread; the page's thread
  // only starts and stops them. Channel 0 is the music, 1 the effects.
  var sound = null;
  var channels = [0, 1].map(function () { return { gain: null, volume: 1, paused: false, voices: [] }; });
  var clips = {};
  function audioContext() {
    if (sound) return sound;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    try {
      sound = new Context();
    } catch (e) {
      return null;
    }
    channels.forEach(function (c) {
      c.gain = sound.createGain();
      c.gain.gain.value = c.volume;
      c.gain.connect(sound.destination);
    });
    if (document.hidden || stopped) sound.suspend();
    return sound;
  }
  // A browser that cannot decode Ogg Vorbis (older Safari) has the game's own decoder do it.
  function decodeInGame(ctx, bytes) {
    var data = new Uint8Array(bytes);
    var at = _malloc(data.length);
    HEAPU8.set(data, at);
    var out = Module._charades_web_decode_vorbis(at, data.length);
    _free(at);
    if (!out) throw new Error('not a sound the game can read');
    var count = HEAP32[out >> 2], rate = HEAP32[(out >> 2) + 1], frames = HEAP32[(out >> 2) + 2];
    var buffer = ctx.createBuffer(count, frames, rate);
    var samples = (out >> 1) + 8;
    for (var c = 0; c < count; ++c) {
      var to = buffer.getChannelData(c);
      for (var i = 0; i < frames; ++i) to[i] = HEAP16[samples + i * count + c] / 32768;
    }
    _free(out);
    return buffer;
  }
  // Clips fetched before the service worker took the page over pass through it once more, so
  // that it keeps them for offline play (from the browser's cache, not the network).
  var fetchedClips = [];
  if (navigator.serviceWorker) {
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      fetchedClips.forEach(function (url) { fetch(url).catch(function () {}); });
    });
  }
  // The clip decoded, or null when it cannot be had (the game plays on without it).
  function clip(name) {
    if (!clips[name]) {
      if (!(navigator.serviceWorker && navigator.serviceWorker.controller)) fetchedClips.push(name + '.ogg');
      clips[name] = fetch(name + '.ogg').then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      }).then(function (bytes) {
        var ctx = audioContext();
        if (!ctx) return null;
        return new Promise(function (ok, fail) {
          ctx.decodeAudioData(bytes.slice(0), ok, fail);  // the callback form: older Safari
        }).catch(function () { return decodeInGame(ctx, bytes); });
      }).catch(function (e) {
        console.warn('charades: no sound ' + name, e);
        delete clips[name];  // asked again next time (the network may be back)
        return null;
      });
    }
    return clips[name];
  }
  function drop(channel, voice) {
    var i = channel.voices.indexOf(voice);
    if (i >= 0) channel.voices.splice(i, 1);
  }
  function start(channel, voice) {
    var ctx = audioContext();
    var source = ctx.createBufferSource();
    source.buffer = voice.buffer;
    source.loop = voice.loop;
    source.connect(channel.gain);
    source.onended = function () {
      if (voice.source === source) drop(channel, voice);
    };
    var offset = voice.loop ? voice.offset % voice.buffer.duration : voice.offset;
    voice.startedAt = ctx.currentTime - offset;
    voice.source = source;
    source.start(0, offset);
  }
  function silence(voice) {
    if (!voice.source) return;
    voice.source.onended = null;
    try {
      voice.source.stop();
    } catch (e) {}
    voice.source = null;
  }
  Module.charadesAudio = {
    play: function (id, name, loop, replace) {
      var channel = channels[id];
      if (replace) Module.charadesAudio.stop(id);
      var voice = { loop: loop, offset: 0, buffer: null, source: null, gone: false };
      channel.voices.push(voice);
      clip(name).then(function (buffer) {
        if (voice.gone) return;
        if (!buffer) return drop(channel, voice);
        voice.buffer = buffer;
        if (!channel.paused) start(channel, voice);
      });
    },
    pause: function (id) {
      var channel = channels[id];
      channel.paused = true;
      channel.voices.slice().forEach(function (voice) {
        if (!voice.source) return;
        voice.offset = sound.currentTime - voice.startedAt;
        silence(voice);
        if (!voice.loop && voice.offset >= voice.buffer.duration) drop(channel, voice);
      });
    },
    resume: function (id) {
      var channel = channels[id];
      if (!channel.paused) return;
      channel.paused = false;
      channel.voices.forEach(function (voice) {
        if (voice.buffer && !voice.source) start(channel, voice);
      });
    },
    // Stopped is not paused: what plays next sounds at once.
    stop: function (id) {
      var channel = channels[id];
      channel.paused = false;
      channel.voices.forEach(function (voice) {
        voice.gone = true;
        silence(voice);
      });
      channel.voices = [];
    },
    // Whether anything plays or is on its way on the channel.
    sounding: function (id) {
      return channels[id].voices.length > 0 ? 1 : 0;
    },
    gain: function (id, value) {
      var channel = channels[id];
      channel.volume = value;
      if (channel.gain) channel.gain.gain.value = value;
    },
    // For the browser tests: the context, and what each channel holds.
    context: function () { return sound; },
    voices: function (id) {
      return channels[id].voices.map(function (voice) {
        return { loop: voice.loop, sounding: !!voice.source,
                 seconds: voice.buffer ? voice.buffer.duration : 0 };
      });
    },
  };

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
      if (stopped) return;
      var ctx = audioContext();  // made inside a tap, as some phones want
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
      if (document.hidden || stopped) return false;
      return passBefore ? passBefore() : undefined;
    };
    document.addEventListener('visibilitychange', function () {
      if (!sound) return;
      if (document.hidden || stopped) sound.suspend();
      else sound.resume();
    });
  });
})();
