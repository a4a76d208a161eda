// The web build in a real browser: Debian's Chromium, headless, driven by puppeteer-core.
// The page is served from TRAILBLADE_SITE (scripts/web.sh builds it); the native program at
// TRAILBLADE_NATIVE takes the shots and frame times the page is held against.
// Budgets print as "goal NAME value=X target=Y" lines.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { startServer } from '../serve.mjs';

const site = process.env.TRAILBLADE_SITE;
const native = process.env.TRAILBLADE_NATIVE;
assert.ok(site && existsSync(join(site, 'trailblade.wasm')), 'TRAILBLADE_SITE must name the built page (scripts/web.sh --build)');

const viewport = { width: 1280, height: 720 };
const scratch = mkdtempSync(join(tmpdir(), 'trailblade-browser-'));
let server;
let base;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (e) { /* next */ }
  throw new Error('no Chromium on PATH (set CHROMIUM)');
}

// Each browser gets a profile of its own; a reload within it keeps the page's storage.
async function launch() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required', `--window-size=${viewport.width},${viewport.height}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
    userDataDir: mkdtempSync(join(scratch, 'profile-')) });
}

async function openPage(browser, query = '') {
  const page = await browser.newPage();
  await page.setViewport({ ...viewport, hasTouch: true });
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(`${base}/${query}`);
  return page;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function ask(page, name, argument) {
  return page.evaluate((n, a) => window.trailblade.ask(n, a), name, argument);
}

async function waitFor(page, what, check, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < until) {
    try {
      last = await check();
      if (last) return last;
    } catch (e) {
      last = e.message;
    }
    await sleep(200);
  }
  throw new Error(`waited ${seconds} s for ${what}; last: ${JSON.stringify(last)}`);
}

const waitForScene = (page, scene, seconds) =>
  waitFor(page, `scene ${scene}`, async () => (await ask(page, 'scene')) === scene, seconds);

// A finger on the middle of the UI object at `path`: pressed, held, lifted.
async function touch(page, path, holdMs = 80) {
  const rect = await waitFor(page, `${path} on screen`, () => ask(page, 'rect', path));
  const x = rect.x + rect.width / 2;
  const y = rect.y + rect.height / 2;
  await page.touchscreen.touchStart(x, y);
  await sleep(holdMs);
  await page.touchscreen.touchEnd();
}

// Mean difference of two PNG shots per colour channel, 0 to 1, on 16x16 blocks, so that a
// pixel's anti-aliasing or a cloud's drift by a few pixels does not count.
async function shotDifference(page, a, b) {
  return page.evaluate(async (one, two) => {
    const load = (data) => new Promise((done, fail) => {
      const img = new Image();
      img.onload = () => done(img);
      img.onerror = fail;
      img.src = 'data:image/png;base64,' + data;
    });
    const [x, y] = await Promise.all([load(one), load(two)]);
    const w = 80, h = 45;
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    };
    const p = pixels(x), q = pixels(y);
    let sum = 0;
    for (let i = 0; i < p.length; i += 4)
      for (let k = 0; k < 3; ++k) sum += Math.abs(p[i + k] - q[i + k]);
    return sum / (w * h * 3 * 255);
  }, a.toString('base64'), b.toString('base64'));
}

// The native game's shot of `scene` after `seconds` of its frames, in a virtual display.
function nativeShot(name, seconds, scene) {
  const file = join(scratch, `${name}.png`);
  const args = ['--prefs', join(scratch, `${name}.db`), '--screenshot', file, '--after', String(seconds)];
  if (scene) args.push('--scene', scene);
  const run = spawnSync('xvfb-run', ['-a', '-s', '-screen 0 1280x720x24', native, ...args], { encoding: 'utf8', timeout: 120000 });
  assert.equal(run.status, 0, `native screenshot: ${run.stderr}`);
  return readFileSync(file);
}

function goal(name, value, target) {
  console.log(`goal ${name} value=${value.toFixed(2)} target=${target}`);
}

before(async () => {
  server = await startServer(site, 0);
  base = `http://127.0.0.1:${server.address().port}`;
});

after(() => {
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

test('the page loads, draws the front page like the native game, and stays within its budgets', async () => {
  const compressed = ['trailblade.wasm', 'trailblade.data', 'trailblade.js']
    .reduce((sum, f) => sum + gzipSync(readFileSync(join(site, f)), { level: 9 }).length, 0);
  goal('web_download_mb', compressed / 1e6, 20);
  assert.ok(compressed / 1e6 <= 20);

  const browser = await launch();
  try {
    const page = await openPage(browser);
    await waitFor(page, 'the first frame', () => page.evaluate(() => window.trailblade.running), 60);
    const firstFrame = await page.evaluate(() => window.trailblade.timing.firstFrameMs / 1000);
    goal('web_first_frame_s', firstFrame, 4);
    assert.ok(firstFrame <= 4, `first frame after ${firstFrame} s`);
    await waitForScene(page, 'KVRT_MainMenu');
    // The loading panel is gone and the menu has settled.
    await waitFor(page, 'the loading panel to close', async () => !(await ask(page, 'rect', 'LoadingCanvas/Panel')), 30).catch(() => {});
    await sleep(3000);
    const web = await page.screenshot();
    if (native) {
      const difference = await shotDifference(page, web, nativeShot('front', 8));
      console.log(`front page: mean difference from the native shot ${(difference * 100).toFixed(1)} %`);
      assert.ok(difference < 0.06, `the front page differs from the native one by ${(difference * 100).toFixed(1)} %`);
    }
  } finally {
    await browser.close();
  }
});

test('a touch on Play reaches the vehicle selection', async () => {
  const browser = await launch();
  try {
    const page = await openPage(browser);
    await waitForScene(page, 'KVRT_MainMenu', 60);
    await sleep(1500);
    await touch(page, 'Canvas/MainMenuPanel/PlayButton');
    await waitForScene(page, 'KVRT_VehicleSelection', 20);
  } finally {
    await browser.close();
  }
});

test('the scripted JavaScript host grants a reward, and the unlock is there after a reload', async () => {
  const browser = await launch();
  try {
    const page = await openPage(browser, '?host=scripted');
    await waitForScene(page, 'KVRT_MainMenu', 60);
    await page.evaluate(() => window.trailblade.host.setRewardDelay(100));
    await sleep(1500);
    await touch(page, 'Canvas/MainMenuPanel/LockButton');
    await waitFor(page, 'the unlock to be stored', async () => (await ask(page, 'pref', 'unlockR57')) === 1);
    const calls = await page.evaluate(() => window.trailblade.host.recordedCalls().map((c) => c[0]));
    assert.ok(calls.includes('openVideo'), `host calls: ${calls.join(', ')}`);
    // The copy to IndexedDB runs after the change; the reload waits for it.
    await waitFor(page, 'the store to be copied', () => page.evaluate(() => window.trailblade.store.copies > 0 && !window.trailblade.store.copying));

    await page.reload();
    await waitForScene(page, 'KVRT_MainMenu', 60);
    assert.equal(await ask(page, 'pref', 'unlockR57'), 1);
    await waitFor(page, 'the sword game button', () => ask(page, 'rect', 'Canvas/MainMenuPanel/R57Button'));
  } finally {
    await browser.close();
  }
});

test('a sword stage is played by touch', async () => {
  const browser = await launch();
  try {
    const page = await openPage(browser, '?arg=--scene&arg=Main');
    await waitForScene(page, 'Main', 60);
    await sleep(1000);
    await touch(page, 'Canvas/MenuView/StartButton');
    await waitFor(page, 'the game view', () => ask(page, 'rect', 'Canvas/GameView/Controls/MoveRightButton'));
    const start = await ask(page, 'position', 'Player');
    // Two fingers at once: walking right and swinging the sword, as on the sword game's first step.
    const move = await ask(page, 'rect', 'Canvas/GameView/Controls/MoveRightButton');
    const sword = await ask(page, 'rect', 'Canvas/GameView/Controls/SwordRightButton');
    const centre = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });
    const client = await page.target().createCDPSession();
    const fingers = (points) => points.map((p, i) => ({ ...p, id: i + 1, radiusX: 4, radiusY: 4, force: 1 }));
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers([centre(move)]) });
    await sleep(300);
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers([centre(move), centre(sword)]) });
    await sleep(1500);
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(500);
    const end = await ask(page, 'position', 'Player');
    console.log(`the player went from (${start[0].toFixed(2)}, ${start[1].toFixed(2)}) to (${end[0].toFixed(2)}, ${end[1].toFixed(2)})`);
    assert.ok(end[0] > start[0] + 3, 'the player walked right');
    assert.ok(end[1] > start[1] + 0.5, 'the sword carried the player up the first step');
  } finally {
    await browser.close();
  }
});
