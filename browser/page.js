// The page around the game: the loading bar, the data folder in IndexedDB, one
// game a browser (a second tab is told the game is open and runs nothing), the
// background pause, the first tap's fullscreen and landscape lock, the offline
// worker, and the desktop's run options from the query string, e.g.
//   index.html?level=0&input=levels/level_00.replay&state-hash=1&report=1&seed=0
// A run with an input plays flat out and writes its report into <pre id="report">
// and its state hash into <pre id="state-hash">.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  const status = (text) => { $('status').textContent = text; };

  function notice(text) {
    $('notice-text').textContent = text;
    $('notice').classList.remove('hidden');
    $('loading').classList.add('hidden');
  }

  // The options the page passes on: only these, each checked for its form.
  const valued = {
    level: /^\d{1,3}$/, scene: /^[A-Za-z0-9_-]{1,40}$/, frames: /^\d{1,9}$/, seed: /^\d{1,20}$/,
    lang: /^[a-z]{2}$/, size: /^\d{2,5}x\d{2,5}$/, clock: /^[0-9T:.,-]{1,40}$/, ads: /^(off|house)$/,
  };
  const args = [];
  for (const [name, form] of Object.entries(valued)) {
    if (!params.has(name)) continue;
    const value = params.get(name);
    if (!form.test(value)) { notice('The address names a bad value for ' + name + '.'); return; }
    args.push('--' + name, value);
  }
  if (params.get('state-hash') === '1') args.push('--state-hash');
  if (params.get('report') === '1') args.push('--report', '/tmp/report.json');
  if (params.get('screenshot') === '1') args.push('--screenshot', '/tmp/screenshot.png');
  // An input file is a path under the page's own content: in the game's data pack, or served beside the page.
  let input = null;
  if (params.has('input')) {
    input = params.get('input');
    if (!/^[A-Za-z0-9_./-]{1,200}$/.test(input) || input.startsWith('/') || input.split('/').includes('..')) {
      notice('The address names a bad input file.');
      return;
    }
    args.push('--input', '/tmp/input.replay');
  }

  // The data folder lives in IndexedDB. Copies go one at a time: one asked for while
  // another runs waits for the next, so each copy holds everything written before it
  // was asked for. The game says "saved" only when told its copy is done (ct_kept).
  let keeping = true;      // false: IndexedDB could not be read; nothing is written over it
  let told = false;        // the player heard once that the progress cannot be kept
  let copying = false;
  let waiting = [];
  function cannotKeep(why) {
    console.warn('The progress cannot be kept in this browser:', why);
    if (told) return;
    told = true;
    $('storage').classList.remove('hidden');
    setTimeout(() => $('storage').classList.add('hidden'), 6000);
  }
  function copyNext() {
    if (copying || !waiting.length) return;
    const answers = waiting;
    waiting = [];
    copying = true;
    let answered = false;
    const done = (error) => {
      if (answered) return;
      answered = true;
      clearTimeout(stuck);
      copying = false;
      if (error) cannotKeep(error);
      for (const answer of answers) answer(!error);
      copyNext();
    };
    // A copy IndexedDB aborted (its quota, say) may never be answered: after a while it is not kept.
    const stuck = setTimeout(() => done('the copy to IndexedDB did not finish'), 8000);
    Module.FS.syncfs(false, done);
  }
  // Calls then(kept) from a task of its own, never inside the caller.
  function keep(then) {
    if (!keeping || !window.Module || !Module.FS) {
      Promise.resolve().then(() => { if (keeping) cannotKeep('no file system'); then(false); });
      return;
    }
    waiting.push(then);
    Promise.resolve().then(copyNext);
  }
  const syncData = (then) => keep(then || (() => { }));

  function showOutputs(code, output) {
    const line = output.split('\n').find((l) => l.startsWith('state-hash '));
    if (line) $('state-hash').textContent = line.slice('state-hash '.length).trim();
    const FS = Module.FS;
    try { if (args.includes('--report')) $('report').textContent = FS.readFile('/tmp/report.json', { encoding: 'utf8' }); } catch (e) { }
    try {
      if (args.includes('--screenshot')) {
        const bytes = FS.readFile('/tmp/screenshot.png');
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        $('screenshot').textContent = btoa(s);
      }
    } catch (e) { }
    syncData(() => status('ended ' + code));
  }

  function start() {
    window.Module = {
      arguments: args,
      canvas: $('canvas'),
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      setStatus: (text) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
        if (m) $('loading-fill').style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))) + '%';
      },
      preRun: [function () {
        const FS = Module.FS;
        FS.mkdir('/data');
        try { FS.mount(FS.filesystems.IDBFS, {}, '/data'); } catch (e) { keeping = false; cannotKeep(e); }
        Module.addRunDependency('data folder');
        const loaded = () => Module.removeRunDependency('data folder');
        if (!keeping) { loaded(); return; }
        FS.syncfs(true, (error) => {
          if (error) {
            // What IndexedDB holds stays as it is: an empty folder copied there would wipe it.
            keeping = false;
            cannotKeep(error);
          }
          loaded();
        });
        if (input !== null) {
          Module.addRunDependency('input');
          fetch(new URL(input, location.href), { credentials: 'same-origin' })
            .then((r) => { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
            .then((b) => FS.writeFile('/tmp/input.replay', new Uint8Array(b)))
            // Not served beside the page: the one in the game's data pack (which is not loaded yet).
            .catch(() => { args[args.indexOf('/tmp/input.replay')] = '/assets/' + input; })
            .finally(() => Module.removeRunDependency('input'));
        }
      }],
      postRun: [() => $('loading').classList.add('hidden')],
      ctRunEnded: showOutputs,
      ctKeep: (id) => keep((kept) => Module._ct_kept(id, kept ? 1 : 0)),
      onAbort: (what) => notice('The game stopped: ' + what),
    };
    const script = document.createElement('script');
    script.src = 'carrot-trail.js';
    document.body.appendChild(script);
  }

  // The tab hidden or left: the game's own pause, which saves; then the folder goes to IndexedDB.
  const background = (hidden) => {
    if (window.Module && Module._ct_background) Module._ct_background(hidden ? 1 : 0);
    if (hidden) syncData();
  };
  document.addEventListener('visibilitychange', () => background(document.visibilityState === 'hidden'));
  window.addEventListener('pagehide', () => background(true));
  window.addEventListener('pageshow', () => background(document.visibilityState === 'hidden'));
  // Whatever else the game writes to the folder (not only its saves) follows within a few seconds.
  setInterval(() => { if (keeping) syncData(); }, 3000);

  // The first tap asks for the whole screen, turned sideways.
  document.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'touch' || params.toString()) return;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen)
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock('landscape') : null)
        .catch(() => { });
  }, { once: true });
  // No zoom or scroll by touch.
  for (const type of ['gesturestart', 'dblclick']) document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('No offline copy:', e));

  // One game a browser: a second tab says so and starts nothing, so it saves nothing.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('carrot-trail-game', { ifAvailable: true }, (lock) => {
      if (!lock) {
        notice('Carrot Trail is already open in another tab or window. Play on there, or close it and reload this page.');
        status('already open');
        return;
      }
      start();
      return new Promise(() => { });  // held as long as the page lives
    });
  } else {
    start();
  }
})();
