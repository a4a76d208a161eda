// The page around the game: it hands the game its canvas, its host and its arguments, keeps
// the store's folder in the browser's storage (IndexedDB), lets sound start with the first
// touch or key (browsers keep audio silent until then), and holds phones in landscape.
//
// URL parameters: host=scripted puts the scripted test host in place of the page's host;
// each arg=VALUE is one command-line argument of the game (arg=--scene&arg=Main).
(function () {
  'use strict';

  const params = new URLSearchParams(location.search);
  // The game's store lives here: $HOME/.local/share/trailblade in the page's file system.
  const storeFolder = '/home/web_user/.local/share/trailblade';
  const host = params.get('host') === 'scripted' ? new TrailbladeScriptedHost() : new TrailbladePageHost();

  // The page's own texts follow the game's language once it has one.
  function language() {
    const lang = window.trailblade && window.trailblade.ask('pref', 'lang');
    if (lang === 'zh' || lang === 'en') return lang;
    return (navigator.language || 'zh').startsWith('zh') ? 'zh' : 'en';
  }
  function translate(root) {
    const lang = language();
    for (const el of (root || document).querySelectorAll('[data-zh]')) el.textContent = el.dataset[lang];
  }
  translate();

  function showFailure(text) {
    document.getElementById('failure-text').textContent = text;
    document.getElementById('failure').classList.remove('hidden');
  }

  // One copy to IndexedDB at a time; a change made meanwhile is copied by the next one.
  const store = { copying: false, again: false, copies: 0, lastError: null };
  function persist() {
    if (store.copying) {
      store.again = true;
      return;
    }
    store.copying = true;
    Module.FS.syncfs(false, (error) => {
      store.copying = false;
      if (error) {
        store.lastError = String(error);
        console.error('trailblade: the store could not be copied to the browser storage: ' + error);
      } else {
        store.copies += 1;
      }
      if (store.again) {
        store.again = false;
        persist();
      }
    });
  }
  // A tab being hidden or closed is the last moment to copy; the browser may not wait for it.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && window.trailblade && window.trailblade.running) persist();
  });
  window.addEventListener('pagehide', () => { if (window.trailblade && window.trailblade.running) persist(); });

  // Sound: the browser lets the game's audio context run only after a gesture on the page.
  // A phone also goes full screen and landscape with that first touch, where it allows it.
  function firstGesture(event) {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume();
    if (event.pointerType === 'touch' && document.fullscreenEnabled && !document.fullscreenElement) {
      document.documentElement.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});
    }
  }
  for (const type of ['pointerdown', 'keydown', 'touchend'])
    window.addEventListener(type, firstGesture, { capture: true, passive: true });

  // Frame timing, for the page's tests: how long each step of the game takes, and when the
  // first one was on screen (milliseconds since the page began to load).
  const timing = { firstFrameMs: null, steps: [], started: 0 };
  const canvas = document.getElementById('canvas');

  window.Module = {
    canvas,
    arguments: params.getAll('arg'),
    trailbladeHost: host,
    trailbladePersist: persist,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      const bar = document.getElementById('progress');
      if (m) {
        bar.max = Number(m[2]);
        bar.value = Number(m[1]);
      }
    },
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdirTree(storeFolder);
      FS.mount(FS.filesystems.IDBFS, {}, storeFolder);
      Module.addRunDependency('store');
      FS.syncfs(true, (error) => {
        if (error) {
          store.lastError = String(error);
          console.error('trailblade: the store could not be read from the browser storage: ' + error);
        }
        Module.removeRunDependency('store');
      });
    }],
    preMainLoop: () => { timing.started = performance.now(); },
    postMainLoop: () => {
      const now = performance.now();
      timing.steps.push(now - timing.started);
      if (timing.steps.length > 2000) timing.steps.splice(0, 1000);
      if (timing.firstFrameMs === null) {
        timing.firstFrameMs = now;
        document.getElementById('loading').classList.add('hidden');
        translate();
      }
    },
    onAbort: (what) => showFailure('Trailblade stopped: ' + what),
  };

  // What the page's scripts and tests use.
  window.trailblade = {
    host,
    store,
    timing,
    get running() { return timing.firstFrameMs !== null; },
    // A question to the game: "rect PATH", "pref KEY", "scene" (see app/PageQuestions.h).
    ask(name, argument) {
      if (!Module.ccall || !timing.firstFrameMs) return null;
      const reply = JSON.parse(Module.ccall('trailblade_page_query', 'string', ['string', 'string'],
                                            [name, argument === undefined ? '' : String(argument)]));
      if (reply.error !== undefined) throw new Error(reply.error);
      return reply.value;
    },
    translate,
  };

  if (typeof WebAssembly !== 'object') showFailure('This browser cannot run WebAssembly.');
  else if (!document.createElement('canvas').getContext('webgl2')) showFailure('This browser has no WebGL 2.');
})();
