// The browser build's figures, each the median of several runs, against its goals:
//   node browser/bench/figures.js <repo> <build/web> <build/release> [runs, default 5]
// (CT_CHROMIUM_FLAGS adds flags to chromium's, e.g. --js-flags=--no-liftoff to compile the wasm at its best at once.)
// - the simulation: level 3's replay played as the native level bench plays it (bench/LevelPlay.h:
//   the same objects and steps, nothing drawn on either side), frames per second of CPU, and the
//   ratio (goal >= 0.5). In the page (build/web/bench, headless chromium; built here if need be):
//   15 plays in one page, each timed by the CPU time of the page's thread around the call that
//   steps the replay to its end (building the scene not counted); the first 5 plays, while the
//   engine still compiles the wasm to its optimised tier, are left out and the median of the other
//   10 is the run's figure (the first play is shown on its own: what a page opened cold gets).
//   Natively: bench_level_frames (the stepping thread's CPU time), once a run, between the pages;
// - a frame at 1280x720 in the page (level 3 played by hand, paced): the main-loop callback
//   (steps and the draw list handed to WebGL) and the same with the GPU's work waited for
//   (a one-pixel read after it; swiftshader draws on the CPU) (goal <= 4 ms);
// - the download, gzip'd as a server sends it (goal <= 12 MB);
// - the first frame after opening the page from a local server (goal <= 2 s).
'use strict';
const { chromium } = require(require.resolve('playwright-core', { paths: [__dirname + '/../tests'] }));
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [repo, webBuild, nativeBuild] = process.argv.slice(2, 5).map((p) => path.resolve(p));
const runs = Number(process.argv[5] || 5);
const site = path.join(webBuild, 'site');
const game = path.join(nativeBuild, 'carrot-trail');
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };

// The native build's frames per second of the same replay: the repo's level bench (the stepping
// thread's CPU time, the scene's building not counted), one level.
function nativeFrames() {
  const out = execFileSync(path.join(nativeBuild, 'bench_level_frames'), ['--benchmark_filter=^BM_LevelFrames/3/',
    '--benchmark_format=json'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  return JSON.parse(out).benchmarks[0]['frames/s'];
}

// The CPU time (seconds) of a process's main thread, the thread that runs a page's script.
function mainThreadSeconds(pid) {
  const f = `/proc/${pid}/task/${pid}/schedstat`;
  return fs.existsSync(f) ? Number(fs.readFileSync(f, 'utf8').split(' ')[0]) / 1e9 : 0;
}

// The bench page, built if it is not (it is not part of the build's default target).
function buildBenchPage() {
  execFileSync('ninja', ['-C', webBuild, 'level-frames-page'], { stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, NODE_PATH: '/usr/share/nodejs' } });
}

const kPlays = 15, kWarmUp = 5;

(async () => {
  const port = 8900 + Math.floor(Math.random() * 90);
  const base = `http://127.0.0.1:${port}/`;
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site], { stdio: 'ignore' });
  await new Promise((r) => setTimeout(r, 700));
  const args = ['--headless=new', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
    ...(process.env.CT_CHROMIUM_FLAGS || '').split(' ').filter(Boolean)];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
  const rows = [];
  try {
    // The simulation: the bench page served on its own, a fresh page each run, the native bench after it.
    buildBenchPage();
    const benchServer = spawn('python3', ['-m', 'http.server', String(port + 100), '--bind', '127.0.0.1', '--directory',
      path.join(webBuild, 'bench')], { stdio: 'ignore' });
    await new Promise((r) => setTimeout(r, 700));
    const cdp = await browser.newBrowserCDPSession();
    const web = [], cold = [], native = [];
    let frames = 0;
    try {
      for (let i = 0; i < runs; ++i) {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(`http://127.0.0.1:${port + 100}/index.html`);
        await page.waitForFunction(() => document.getElementById('status').textContent === 'ready', null, { timeout: 60000 });
        // The page's thread is its renderer's main thread; every renderer is read, the idle ones add nothing.
        const renderers = (await cdp.send('SystemInfo.getProcessInfo')).processInfo.filter((p) => p.type === 'renderer').map((p) => p.id);
        const cpu = () => renderers.reduce((sum, pid) => sum + mainThreadSeconds(pid), 0);
        const plays = [];
        for (let k = 0; k < kPlays; ++k) {
          if (!(await page.evaluate(() => Module._bench_build(3)))) throw new Error("level 3's replay could not be built in the page");
          const t0 = cpu();
          frames = await page.evaluate(() => Module._bench_run());
          const seconds = cpu() - t0;
          if (!(seconds > 0)) throw new Error("the page's CPU time cannot be read (no renderer's thread in /proc)");
          plays.push(frames / seconds);
        }
        cold.push(plays[0]);
        web.push(median(plays.slice(kWarmUp)));
        await context.close();
        native.push(nativeFrames());
      }
    } finally {
      benchServer.kill();
    }
    const w = median(web), n = median(native);
    rows.push([`simulation, level 3's replay (${frames} frames), browser (median of plays ${kWarmUp + 1}-${kPlays} in a page)`,
      `${Math.round(w)} frames/s`, '']);
    rows.push(['simulation, browser, the first play in a fresh page', `${Math.round(median(cold))} frames/s`, '']);
    rows.push(['simulation, native (bench_level_frames)', `${Math.round(n)} frames/s`, '']);
    rows.push(['simulation, browser / native (frames per second of CPU)', (w / n).toFixed(2), '>= 0.5']);

    // A frame drawn at 1280x720: level 3 played by hand (no input file), so the main loop runs on the
    // display's frames; every callback timed, then again with a one-pixel read waiting for the GPU.
    const callback = [], finished = [];
    for (let i = 0; i < runs; ++i) {
      for (const wait of [false, true]) {
        const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
        await context.addInitScript((wait) => {
          window.ctFrameMs = [];
          const raf = window.requestAnimationFrame.bind(window);
          window.requestAnimationFrame = (f) => raf((t) => {
            const t0 = performance.now();
            f(t);
            const gl = window.Module && Module.ctx;
            if (wait && gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
            if (window.Module && Module.calledRun) window.ctFrameMs.push(performance.now() - t0);
          });
        }, wait);
        const page = await context.newPage();
        await page.goto(base + 'index.html?level=3&frames=100000');
        await page.waitForFunction(() => window.ctFrameMs.length > 300, null, { timeout: 60000 });
        const ms = await page.evaluate(() => window.ctFrameMs.slice(60));  // past the first frames' shader builds
        (wait ? finished : callback).push(median(ms));
        await context.close();
      }
    }
    rows.push(['frame at 1280x720, main-loop callback', `${median(callback).toFixed(2)} ms`, '<= 4 ms']);
    rows.push(['frame at 1280x720, with the GPU waited for', `${median(finished).toFixed(2)} ms`, '<= 4 ms']);

    // The download: every file the page fetches, gzip'd at a server's usual level.
    let raw = 0, gz = 0;
    const walk = (dir) => {
      for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
        const f = path.join(dir, e.name);
        if (e.isDirectory()) { if (e.name !== 'test-replays') walk(f); continue; }
        const b = fs.readFileSync(f);
        raw += b.length;
        gz += zlib.gzipSync(b, { level: 6 }).length;
      }
    };
    walk(site);
    rows.push([`download (${(raw / 1e6).toFixed(1)} MB as built), gzip'd`, `${(gz / 1e6).toFixed(2)} MB`, '<= 12 MB']);

    // The first frame: from the navigation's start to the end of the first main-loop callback with a frame stepped.
    const first = [];
    for (let i = 0; i < runs; ++i) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      await page.goto(base + 'index.html?frames=100000');
      const ms = await page.waitForFunction(() => {
        const p = window.Module && Module.calledRun && Module._ct_report();
        return p && JSON.parse(Module.UTF8ToString(p)).frames >= 1 ? performance.now() : 0;
      }, null, { timeout: 60000, polling: 'raf' });
      first.push(await ms.jsonValue());
      await context.close();
    }
    rows.push(['first frame after opening the page', `${(median(first) / 1000).toFixed(2)} s`, '<= 2 s']);
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(`| figure (median of ${runs}) | measured | goal |\n|---|---|---|`);
  for (const r of rows) console.log(`| ${r.join(' | ')} |`);
})();
