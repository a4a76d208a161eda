// The web build in a real browser: Debian's Chromium, headless, driven by puppeteer-core.
// The page is served from TRAILBLADE_SITE (scripts/web.sh builds it); the native program at
// TRAILBLADE_NATIVE (run under xvfb-run) takes the shots and frame times the page is held
// against. Budgets print as "goal NAME value=X target=Y" lines; the download is checked, the
// times are only printed (a loaded machine slows them, and speed is for the benchmarks).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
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
// `extra`: more switches for Chromium.
async function launch(extra = []) {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    `--window-size=${viewport.width},${viewport.height}`, ...extra];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
    userDataDir: mkdtempSync(join(scratch, 'profile-')) });
}

// `browser` may also be one of its contexts (a store of its own).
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

// The menu is there and the loading panel over it, which takes touches while it shows, gone.
async function waitForMenu(page) {
  await waitForScene(page, 'KVRT_MainMenu', 60);
  await waitFor(page, 'the loading panel to go', async () => !(await ask(page, 'rect', 'LoadingShow/LoadingPanel')));
}

// A finger on the middle of the UI object at `path`: pressed, held, lifted.
async function touch(page, path, holdMs = 80) {
  const rect = await waitFor(page, `${path} on screen`, () => ask(page, 'rect', path));
  const x = rect.x + rect.width / 2;
  const y = rect.y + rect.height / 2;
  await page.touchscreen.touchStart(x, y);
  await sleep(holdMs);
  await page.touchscreen.touchEnd();
}

// The same scene differs by at most about 2 % (by what differs between a page with a host and
// the desktop edition: some of the front page's buttons, the keys shown over the jeep's pads);
// another scene, or a blank screen, by 20 % and more.
const shotTolerance = 0.05;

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

// The loudest moment of the game's sound output over a second, as root mean square (0 to 1).
async function loudness(page) {
  return page.evaluate(async () => {
    const context = window.Module.SDL2.audioContext;
    const listener = context.createAnalyser();
    window.Module.SDL2.audio.scriptProcessorNode.connect(listener);
    const samples = new Float32Array(listener.fftSize);
    let loudest = 0;
    for (let i = 0; i < 20; ++i) {
      await new Promise((done) => setTimeout(done, 50));
      listener.getFloatTimeDomainData(samples);
      loudest = Math.max(loudest, Math.sqrt(samples.reduce((sum, v) => sum + v * v, 0) / samples.length));
    }
    return loudest;
  });
}

// Both sides in the same language: the page's host answers the channel that picks Chinese,
// the native desktop edition picks it from the system's locale.
const nativeLocale = { ...process.env, LANGUAGE: 'zh_CN' };

// The game on `scene`, photographed after `seconds` of frames of 1/60 s each, drawn as fast
// as the machine can: the same frames on both sides, so the same moment. Also gives how long
// each frame took, from the start of one to the start of the next (the game's --frame-times).
const runArgs = (scene, seconds, shot, frames) =>
  ['--scene', scene, '--screenshot', shot, '--after', String(seconds), '--frame-times', frames];

// Each run on both sides starts on a fresh store.
function nativeRun(scene, seconds) {
  const [shot, frames, store] = ['png', 'txt', 'db'].map((end) => join(scratch, `${scene}.${end}`));
  rmSync(store, { force: true });
  const args = ['--prefs', store, ...runArgs(scene, seconds, shot, frames)];
  const run = spawnSync('xvfb-run', ['-a', '-s', '-screen 0 1280x720x24', native, ...args],
    { encoding: 'utf8', timeout: 180000, env: nativeLocale });
  assert.equal(run.status, 0, `native run on ${scene}: ${run.stderr}`);
  return { shot: readFileSync(shot), frames: readFileSync(frames, 'utf8').trim().split('\n').map(Number) };
}

// The same run in the page; its shot is the page as Chromium shows it once the run stopped.
async function pageRun(browser, scene, seconds) {
  const query = runArgs(scene, seconds, '/tmp/shot.png', '/tmp/frames.txt').map((a) => `arg=${encodeURIComponent(a)}`);
  const context = await browser.createBrowserContext();
  const page = await openPage(context, `?${query.join('&')}`);
  const frames = await waitFor(page, `the run on ${scene} to end`, () => page.evaluate(() => {
    try {
      return window.Module.FS.readFile('/tmp/frames.txt', { encoding: 'utf8' });
    } catch (e) {
      return null;
    }
  }), 180);
  const shot = await page.screenshot();
  await context.close();
  return { shot, frames: frames.trim().split('\n').map(Number) };
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[v.length >> 1] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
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

test('the page loads within its download and first-frame budgets', async () => {
  const compressed = ['trailblade.wasm', 'trailblade.data', 'trailblade.js']
    .reduce((sum, f) => sum + gzipSync(readFileSync(join(site, f)), { level: 9 }).length, 0);
  goal('web_download_mb', compressed / 1e6, 20);
  assert.ok(compressed / 1e6 <= 20);

  const browser = await launch();
  try {
    const page = await openPage(browser);
    await waitFor(page, 'the first frame', () => page.evaluate(() => window.trailblade.running), 60);
    goal('web_first_frame_s', await page.evaluate(() => window.trailblade.timing.firstFrameMs / 1000), 4);
    await waitForScene(page, 'KVRT_MainMenu', 60);
  } finally {
    await browser.close();
  }
});

// Each scene is run natively and in the page for the same frames (see nativeRun) and the shots
// are compared; with TRAILBLADE_TEST_SHOTS set they are kept there to be looked at. The first
// jeep level opens under its tutorial, time standing; the first trial course is a jeep level
// in play (its clock, physics and the jeep on screen), and its frames give web_frame_vs_native:
// the median of the second half of the frames (past the loading and the first draws of
// everything) in the page against the same frames natively, both drawing flat out (Chromium's
// frame rate limit and vsync off, the native window without vsync) at 1280x720. On a shared
// machine the load changes from one run to the next, so three runs on each side take turns
// and the median of the three ratios is printed.
test('the front page, the jeep levels and a sword stage look as they do natively', { skip: !native && 'TRAILBLADE_NATIVE is not set' }, async () => {
  const seconds = 3;
  const timed = '1';
  const shots = process.env.TRAILBLADE_TEST_SHOTS;
  const browser = await launch(['--disable-gpu-vsync', '--disable-frame-rate-limit']);
  try {
    const judge = await browser.newPage();
    for (const scene of ['KVRT_MainMenu', 'KVRT_GameplayJeep1', timed, 'Main']) {
      const there = nativeRun(scene, seconds);
      const here = await pageRun(browser, scene, seconds);
      if (shots) {
        writeFileSync(join(shots, `${scene}-native.png`), there.shot);
        writeFileSync(join(shots, `${scene}-web.png`), here.shot);
      }
      const difference = await shotDifference(judge, here.shot, there.shot);
      console.log(`scene ${scene}: mean difference from the native shot ${(difference * 100).toFixed(2)} %`);
      assert.ok(difference < shotTolerance, `scene ${scene} differs from the native one by ${(difference * 100).toFixed(1)} %`);
      if (scene !== timed) continue;
      const steady = (frames) => median(frames.slice(frames.length / 2));
      const ratios = [];
      for (let run = 0; run < 3; ++run) {
        const [web, own] = run === 0 ? [here, there] : [await pageRun(browser, scene, seconds), nativeRun(scene, seconds)];
        assert.equal(web.frames.length, own.frames.length, 'both sides ran the same frames');
        ratios.push(steady(web.frames) / steady(own.frames));
        console.log(`jeep level frame: ${steady(web.frames).toFixed(1)} ms in the page, ${steady(own.frames).toFixed(1)} ms natively`);
      }
      goal('web_frame_vs_native', median(ratios), 3);
    }
  } finally {
    await browser.close();
  }
});

test('a touch on Play reaches the vehicle selection', async () => {
  const browser = await launch();
  try {
    const page = await openPage(browser);
    await waitForMenu(page);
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
    await waitForMenu(page);
    await page.evaluate(() => window.trailblade.host.setRewardDelay(100));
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

test('a sword stage is played by touch, with sound from the first touch on', async () => {
  const browser = await launch();
  try {
    const page = await openPage(browser, '?arg=--scene&arg=Main');
    await waitForScene(page, 'Main', 60);
    // Headless Chromium lets audio start untouched; a phone's browser holds it back until the
    // first touch, as this does.
    const audio = () => page.evaluate(() => window.Module.SDL2.audioContext.state);
    await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
    assert.equal(await audio(), 'suspended');
    const fadeGone = async () => !(await ask(page, 'rect', 'Canvas/Transition'));
    await waitFor(page, 'the fade to clear', fadeGone);
    await touch(page, 'Canvas/MenuView/StartButton');
    await waitFor(page, 'the sound to run', async () => (await audio()) === 'running', 10);
    // The fade to the game view covers the pads until it is gone.
    await waitFor(page, 'the game view', async () => await fadeGone() && ask(page, 'rect', 'Canvas/GameView/Controls/MoveRightButton'));
    assert.ok(await loudness(page) > 0.001, 'the game\'s music is heard');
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
    // Held until the player walked right and the sword carried them up the first step.
    let end;
    try {
      await waitFor(page, 'the player to walk right and up the first step', async () => {
        end = await ask(page, 'position', 'Player');
        return end[0] > start[0] + 3 && end[1] > start[1] + 0.5;
      });
    } finally {
      await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      console.log(`the player went from (${start[0].toFixed(2)}, ${start[1].toFixed(2)}) to (${end[0].toFixed(2)}, ${end[1].toFixed(2)})`);
    }
  } finally {
    await browser.close();
  }
});
