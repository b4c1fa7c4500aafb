// The browser build's tests, in Debian's chromium driven by playwright-core:
//   node browser/tests/run.js <repo> <build/web> <build/release> [words a test's name holds]
// Each test plays the real page served from build/web/site on a local server.
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [repo, webBuild, nativeBuild] = process.argv.slice(2, 5).map((p) => path.resolve(p));
const only = process.argv[5] || '';
const site = path.join(webBuild, 'site');
const game = path.join(nativeBuild, 'carrot-trail');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'ct-web-'));

function nativeHash(args) {
  const out = execFileSync(game, ['--headless', '--state-hash', '--data-dir', fs.mkdtempSync(path.join(work, 'd')), ...args],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  return /state-hash (\S+)/.exec(out)[1];
}

// Node before 20 (Debian 12's 18) has the wasm tail calls the build uses behind a flag.
const nodeFlags = Number(process.versions.node.split('.')[0]) < 20 ? ['--experimental-wasm-return_call'] : [];

function nodeHash(args) {
  const out = execFileSync(process.execPath, [...nodeFlags, path.join(webBuild, 'carrot-trail-node.js'), '--headless', '--state-hash', '--data-dir',
    fs.mkdtempSync(path.join(work, 'n')), ...args], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], maxBuffer: 64 << 20 });
  return /state-hash (\S+)/.exec(out)[1];
}

function serve(port) {
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
    { stdio: 'ignore' });
  return new Promise((resolve) => setTimeout(() => resolve(server), 700));
}

async function launch() {
  const args = ['--headless=new', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  // Chromium's sandbox cannot run as root (CI); anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: '/usr/bin/chromium', args });
}

async function runPage(page, base, query, timeout = 120000) {
  await page.goto(base + 'index.html?' + query);
  await page.waitForFunction(() => /^(ended|already open)/.test(document.getElementById('status').textContent), null,
    { timeout });
  const text = async (id) => (await page.textContent('#' + id)).trim();
  const status = await text('status');
  const report = await text('report');
  return { status, hash: await text('state-hash'), report: report ? JSON.parse(report) : null };
}

const results = [];
async function test(name, body) {
  if (!name.includes(only)) return;
  const t0 = Date.now();
  try {
    await body();
    results.push([true, name]);
    console.log(`ok    ${name} (${Date.now() - t0} ms)`);
  } catch (e) {
    results.push([false, name]);
    console.log(`FAIL  ${name}: ${e.message}`);
  }
}
function expect(what, ok) { if (!ok) throw new Error(what); }

(async () => {
  await test('every level replay gives the native state hash in the browser build under node', async () => {
    const levels = fs.readdirSync(path.join(repo, 'assets/levels')).filter((f) => /^level_\d+\.replay$/.test(f)).sort();
    expect('no level replays', levels.length > 0);
    const wrong = [];
    for (const f of levels) {
      const args = ['--level', String(Number(f.slice(6, -7))), '--input', path.join(repo, 'assets/levels', f)];
      const a = nativeHash(args), b = nodeHash(args);
      if (a !== b) wrong.push(`${f}: native ${a}, browser build ${b}`);
    }
    expect(wrong.join('; '), wrong.length === 0);
  });

  const port = 8700 + Math.floor(Math.random() * 200);
  const base = `http://127.0.0.1:${port}/`;
  let server = await serve(port);
  const browser = await launch();
  try {
    await test("level 0's replay in the page: victory, three stars, the native state hash", async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      const run = await runPage(page, base, 'level=0&input=levels/level_00.replay&state-hash=1&report=1&seed=0');
      const native = nativeHash(['--level', '0', '--input', path.join(repo, 'assets/levels/level_00.replay'), '--seed', '0']);
      expect(`the run ended with "${run.status}"`, run.status === 'ended 0');
      expect(`victory ${run.report.player.victory}`, run.report.player.victory === true);
      expect(`stars ${run.report.hud.stars}`, run.report.hud.stars === 3);
      expect(`state hash ${run.hash}, native ${native}`, run.hash === native);
      await context.close();
    });

    await test('level 3 at frame 120 in the page: the native screenshot of the same frame', async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      await runPage(page, base, 'level=3&frames=120&size=1280x720&screenshot=1&seed=0');
      const png = path.join(work, 'web3.png'), native = path.join(work, 'native3.png');
      fs.writeFileSync(png, Buffer.from((await page.textContent('#screenshot')).trim(), 'base64'));
      execFileSync(game, ['--headless', '--level', '3', '--frames', '120', '--seed', '0', '--screenshot', native,
        '--data-dir', fs.mkdtempSync(path.join(work, 'd'))], { stdio: 'ignore', env: { ...process.env, SDL_VIDEODRIVER: 'dummy' } });
      // Tinted and see-through pixels may differ by a little in a channel (the GPU's float maths against
      // SDL's bytes); a piece stretched to a fraction of a pixel may take its edge row one row over.
      const out = execFileSync('/usr/bin/python3', ['-c', `
import sys
from PIL import Image, ImageChops
a = Image.open(sys.argv[1]).convert('RGB'); b = Image.open(sys.argv[2]).convert('RGB')
assert a.size == b.size, (a.size, b.size)
print(sum(1 for p in ImageChops.difference(a, b).getdata() if max(p) > 2))`, png, native], { encoding: 'utf8' });
      const far = Number(out.trim());
      expect(`${far} pixels differ by more than 2 in a channel`, far <= 1280 * 720 / 1000);
      await context.close();
    });

    await test('a second tab says the game is open, starts nothing, and the first keeps its save', async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const first = await context.newPage();
      const won = await runPage(first, base, 'level=0&input=levels/level_00.replay&report=1&seed=0');
      expect(`first tab: ${won.status}`, won.status === 'ended 0');
      const second = await context.newPage();
      const run = await runPage(second, base, 'level=1&frames=30&report=1');
      expect(`second tab: "${run.status}"`, run.status === 'already open');
      const message = await second.textContent('#notice-text');
      expect(`message "${message}"`, /already open/.test(message) && await second.isVisible('#notice'));
      await first.close();
      // The first tab gone, a new one reads the first one's progress.
      const third = await context.newPage();
      const after = await runPage(third, base, 'frames=30&report=1');
      expect(`after: ${after.status}`, after.status === 'ended 0');
      expect(`completed levels ${after.report.record.completedLvls}`, after.report.record.completedLvls === 1);
      await context.close();
    });

    await test('the first session from an empty IndexedDB, then a reload: the progress is kept', async () => {
      fs.mkdirSync(path.join(site, 'test-replays'), { recursive: true });
      fs.copyFileSync(path.join(repo, 'tests/replays/first_session.replay'), path.join(site, 'test-replays/first_session.replay'));
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      const run = await runPage(page, base, 'scene=0&input=test-replays/first_session.replay&report=1', 240000);
      expect(`run: ${run.status}`, run.status === 'ended 0');
      expect(`ends in ${run.report.sceneName}`, run.report.sceneName === 'WorldMap');
      await page.close();
      const again = await context.newPage();
      const reload = await runPage(again, base, 'frames=30&report=1');
      expect(`reload: ${reload.status}`, reload.status === 'ended 0');
      const record = reload.report.record;
      expect(`completed ${record.completedLvls}, stars ${JSON.stringify(record.starsCollected)}`,
        record.completedLvls === 1 && record.starsCollected[0] === 3);
      await context.close();
    });

    // The game's log lines, as the page prints them to the console.
    const logOf = (page) => { const lines = []; page.on('console', (m) => lines.push(m.text())); return lines; };
    const saved = '[SaveGame] --> Save game data: /data/Profile.bin';

    await test('a save, then a reload at once: the reloaded page has the progress the game said it saved', async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      // The first session goes on after level 0 is won; the moment the game says the win is saved, the page is
      // reloaded. The first "saved" after the win may answer a copy that began before it (each answer covers what
      // was written before its copy began), so the reload waits for the second: that one holds the win's saves.
      let winSaid = false, won = false, savedSinceWin = 0;
      const reloaded = new Promise((resolve) => page.on('console', (m) => {
        const t = m.text();
        if (/level 0 complete/.test(t)) won = true;
        else if (won && !winSaid && t.startsWith(saved) && ++savedSinceWin === 2) {
          winSaid = true;
          resolve(page.goto(base + 'index.html?frames=30&report=1'));
        }
      }));
      await page.goto(base + 'index.html?scene=0&input=test-replays/first_session.replay&report=1');
      await Promise.race([reloaded, new Promise((_, no) => setTimeout(() => no(new Error('the win was never said saved')), 240000))]);
      await page.waitForFunction(() => /^ended/.test(document.getElementById('status').textContent), null, { timeout: 120000 });
      // The first save after the win is the victory window's: it keeps level 0's best time at once (the
      // stars and completion follow when the player leaves the window), so that is what must have survived.
      const record = JSON.parse(await page.textContent('#report')).record;
      expect(`after the reload: best time of level 0 ${record.best_Times[0]}, completed ${record.completedLvls}`,
        record.best_Times[0] > 0);
      await context.close();
    });

    // A save in IndexedDB made elsewhere: one with damaged bytes, one scrambled with another key (the native
    // game's own save, made with content whose save settings name another key).
    const otherKey = path.join(work, 'other-key-assets');
    fs.mkdirSync(path.join(otherKey, 'config'), { recursive: true });
    for (const f of fs.readdirSync(path.join(repo, 'assets'))) if (f !== 'config') fs.symlinkSync(path.join(repo, 'assets', f), path.join(otherKey, f));
    for (const f of fs.readdirSync(path.join(repo, 'assets/config'))) if (f !== 'save.json') fs.symlinkSync(path.join(repo, 'assets/config', f), path.join(otherKey, 'config', f));
    fs.writeFileSync(path.join(otherKey, 'config/save.json'), JSON.stringify({ libraryName: 'CarrotTrail', scrambleKey: 0x7A }));
    const foreignDir = fs.mkdtempSync(path.join(work, 'f'));
    execFileSync(game, ['--headless', '--assets', otherKey, '--data-dir', foreignDir, '--level', '0', '--input', path.join(repo, 'assets/levels/level_00.replay')],
      { stdio: 'ignore', env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
    for (const [kind, bytes, said] of [
      ['damaged', Buffer.from('not a save at all'), 'could not be read'],
      ['foreign', fs.readFileSync(path.join(foreignDir, 'Profile.bin')), 'holds values scrambled with another key'],
    ]) {
      await test(`a ${kind} save in IndexedDB is set aside: the game starts afresh and says so once`, async () => {
        const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
        const first = await context.newPage();
        expect('first run', (await runPage(first, base, 'level=0&input=levels/level_00.replay&report=1&seed=0')).status === 'ended 0');
        await first.evaluate((b) => new Promise((resolve, reject) => {
          Module.FS.writeFile('/data/Profile.bin', new Uint8Array(b));
          Module.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
        }), [...bytes]);
        await first.close();
        const page = await context.newPage();
        const log = logOf(page);
        const run = await runPage(page, base, 'frames=30&report=1');
        expect(`run: ${run.status}`, run.status === 'ended 0');
        expect(`completed ${run.report.record.completedLvls}`, run.report.record.completedLvls === 0);
        const told = log.filter((l) => l.includes('[SaveGame] --> The save file'));
        expect(`said ${JSON.stringify(told)}`, told.length === 1 && told[0].includes(said) &&
          told[0].includes(`was moved to /data/Profile.bin.${kind}-`));
        await page.close();
        // The next start finds the copy set aside kept in IndexedDB, and nothing more to say.
        const next = await context.newPage();
        const nextLog = logOf(next);
        expect('next run', (await runPage(next, base, 'frames=30&report=1')).status === 'ended 0');
        const files = await next.evaluate(() => Module.FS.readdir('/data'));
        expect(`files ${files}`, files.includes('Profile.bin') && files.some((f) => f.startsWith(`Profile.bin.${kind}-`)));
        expect('said again', !nextLog.some((l) => l.includes('[SaveGame] --> The save file')));
        await context.close();
      });
    }

    // IndexedDB turned off (open throws, as in some private windows) or full (a copy's transaction aborts).
    for (const [name, init] of [
      ['unavailable', () => { IDBFactory.prototype.open = function () { throw new DOMException('IndexedDB is off', 'InvalidStateError'); }; }],
      ['full', () => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...a) { const r = put.apply(this, a); this.transaction.abort(); return r; };
      }],
    ]) {
      await test(`IndexedDB ${name}: the game plays, says the progress cannot be kept, and never says it saved`, async () => {
        const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
        await context.addInitScript(init);
        const page = await context.newPage();
        const log = logOf(page);
        const run = await runPage(page, base, 'level=0&input=levels/level_00.replay&report=1&seed=0');
        expect(`run: ${run.status}, victory ${run.report && run.report.player.victory}`,
          run.status === 'ended 0' && run.report.player.victory === true);
        expect('said saved', !log.some((l) => l.includes('Save game data')));
        expect('no "not saved" line', log.some((l) => l.includes('[SaveGame] --> Not saved: the file was written but')));
        expect('no notice on screen', await page.isVisible('#storage') && /cannot keep your progress/.test(await page.textContent('#storage')));
        if (name === 'full') {
          // Nothing the game wrote reached IndexedDB.
          const kept = await page.evaluate(() => new Promise((resolve, reject) => {
            const open = indexedDB.open('/data');
            open.onerror = () => reject(open.error);
            open.onsuccess = () => {
              const db = open.result;
              if (!db.objectStoreNames.contains('FILE_DATA')) { resolve([]); return; }
              const keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
              keys.onsuccess = () => resolve(keys.result);
            };
          }));
          expect(`IndexedDB holds ${kept}`, !kept.includes('/data/Profile.bin'));
        }
        await context.close();
      });
    }

    // Touch, as a phone gives it, on the windows test scene played by hand at 1280x720: taps at CSS pixels from
    // the top left, where the layouts put the buttons (the pause button 64 px in from the top right corner, the
    // revive offer's carrot button 40 px below the middle). The report between two frames tells what happened.
    const touchPage = async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
      const page = await context.newPage();
      const report = () => page.evaluate(() => {
        const p = window.Module && Module.calledRun && Module._ct_report();
        return p ? JSON.parse(Module.UTF8ToString(p)) : null;
      });
      const until = async (what, ok, ms = 15000) => {
        for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(50)) {
          const r = await report();
          if (r && ok(r)) return r;
        }
        throw new Error(`never ${what}: ${JSON.stringify(await report())}`);
      };
      await page.goto(base + 'index.html?scene=windows&frames=100000');
      await until('the tap-to-start panel', (r) => r.panels.includes('tapToStart'), 60000);
      return { context, page, report, until };
    };
    const tapToStart = async ({ page, until }) => {
      await page.touchscreen.tap(640, 360);
      return until('running after the tap', (r) => !r.panels.includes('tapToStart') && r.player.x > 60 && r.timer > 0);
    };

    await test('touch: a tap on the canvas starts the level, the next one jumps', async () => {
      const t = await touchPage();
      const started = await tapToStart(t);
      expect(`the start tap jumped: y ${started.player.y}`, started.player.y === 55);
      await t.page.touchscreen.tap(900, 500);
      await t.until('a jump', (r) => r.player.y > started.player.y + 4 && !r.player.dead, 3000);
      await t.context.close();
    });

    await test('touch: a tap on the pause button pauses', async () => {
      const t = await touchPage();
      await tapToStart(t);
      await t.page.touchscreen.tap(1216, 64);
      const paused = await t.until('paused', (r) => r.panels.includes('pause'), 3000);
      await t.page.waitForTimeout(500);
      const later = await t.report();
      expect(`the bunny ran on in the pause: x ${paused.player.x} -> ${later.player.x}`,
        later.panels.includes('pause') && later.player.x === paused.player.x);
      await t.context.close();
    });

    await test('touch: a tap on the revive offer pays once, a second tap as it closes buys nothing', async () => {
      const t = await touchPage();
      await tapToStart(t);
      // No jump: the bunny runs into the scene's pit and the offer opens (ten carrots; the record holds twelve).
      const offered = await t.until('the revive offer', (r) => r.panels.includes('revive'), 10000);
      expect(`carrots ${offered.record.carrots}`, offered.record.carrots === 12);
      await t.page.waitForTimeout(300);
      await t.page.touchscreen.tap(640, 400);
      const paid = await t.until('revived', (r) => !r.panels.includes('revive') && !r.player.dead, 3000);
      await t.page.touchscreen.tap(640, 400);
      await t.page.waitForTimeout(400);
      const after = await t.report();
      expect(`carrots ${paid.record.carrots} then ${after.record.carrots}, revives bought ${after.spent.revives}`,
        paid.record.carrots === 2 && after.record.carrots === 2 && after.spent.revives === 1 && !after.panels.includes('gameOver'));
      await t.context.close();
    });

    await test('offline: after one visit the page plays level 0 with the server stopped', async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const page = await context.newPage();
      await page.goto(base + 'index.html');
      await page.waitForFunction(async () => {
        const r = await navigator.serviceWorker.ready;
        return !!r.active && (await caches.keys()).length > 0 && (await (await caches.open((await caches.keys())[0])).keys()).length >= 7;
      }, null, { timeout: 60000 });
      await page.close();
      server.kill();
      await new Promise((r) => setTimeout(r, 300));
      const offline = await context.newPage();
      const run = await runPage(offline, base, 'level=0&input=levels/level_00.replay&state-hash=1&report=1&seed=0');
      expect(`offline run: ${run.status}, victory ${run.report && run.report.player.victory}`,
        run.status === 'ended 0' && run.report.player.victory === true);
      await context.close();
    });
  } finally {
    await browser.close();
    server.kill();
  }
  const failed = results.filter(([ok]) => !ok).length;
  console.log(`${results.length - failed} of ${results.length} browser tests passed`);
  fs.rmSync(work, { recursive: true, force: true });
  process.exit(failed ? 1 : 0);
})();
