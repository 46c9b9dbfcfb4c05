// The browser build in headless Chromium at a phone's landscape viewport
// (844 x 390, touch): consent on the first visit, a finger on ACCEPT & PLAY
// reaching the first-run panels, the save surviving a reload, a level with its
// HUD and touch controls, and the level's picture against the native one.
//
//   node tests/web/smoke.mjs BUILD_WEB_DIR NATIVE_GAME OUT_DIR
// Prints one line per check and "N passed, N failed"; exit status 1 on a failure.
// Playwright-core comes from NODE_PATH (scripts/test --web installs it);
// RIDGELINE_CHROMIUM names the browser (default /usr/bin/chromium).
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const [buildDir, nativeGame, outDir] = process.argv.slice(2);
if (!buildDir || !nativeGame || !outDir) {
  console.error('usage: node tests/web/smoke.mjs BUILD_WEB_DIR NATIVE_GAME OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

// The page's files with the types a browser insists on (wasm streaming).
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((request, response) => {
  const name = path.basename(new URL(request.url, 'http://x').pathname);
  const file = path.join(buildDir, name);
  if (!name.startsWith('ridgeline.') || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/ridgeline.html`;
const pageUrl = (args = []) => base + (args.length ? '?' + args.map((a) => 'arg=' + encodeURIComponent(a)).join('&') : '');

// WebGL 2 in software; the sandbox needs a user without root's rights.
const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: process.env.RIDGELINE_CHROMIUM || '/usr/bin/chromium', args });
const phone = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

let passed = 0;
let failed = 0;
async function check(name, body) {
  try {
    const note = await body();
    passed++;
    console.log(`PASS ${name}${note ? ' (' + note + ')' : ''}`);
  } catch (error) {
    failed++;
    console.log(`FAIL ${name}: ${error.message.split('\n')[0]}`);
  }
}

// The game's console, between frames (PageConsole.h).
const ask = (page, line) => page.evaluate((l) => Module.ridgelineConsole(l), line);
async function until(page, line, want, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  let got;
  while (Date.now() < deadline) {
    got = await ask(page, line).catch((e) => 'error: ' + e.message);
    if (got === want) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`${line} -> ${got} (expected ${want} within ${seconds} s)`);
}
async function open(page, url) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.ridgelineConsole, null, { timeout: 120000 }).catch(() => {
    throw new Error('the game did not start' + (errors.length ? ': ' + errors[0] : ''));
  });
}
const savesSettled = (page) => page.waitForFunction(() => !Module.ridgelineSaves.busy, null, { timeout: 10000 });

// Decodes PNGs in the page: RGBA pixels of each, for the checks below.
async function pixels(page, pngs) {
  return page.evaluate(async (list) => {
    const out = [];
    for (const b64 of list) {
      const blob = await (await fetch('data:image/png;base64,' + b64)).blob();
      const bitmap = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      out.push({ width: bitmap.width, height: bitmap.height, data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) });
    }
    return out;
  }, pngs.map((p) => Buffer.from(p).toString('base64')));
}

// Where the orange ACCEPT & PLAY button is on screen: the centre of the
// button-orange pixels in the lower half (the tick badge above is orange too).
async function acceptButtonCentre(page) {
  const [shot] = await pixels(page, [await page.screenshot()]);
  let sx = 0, sy = 0, n = 0;
  for (let y = Math.floor(shot.height / 2); y < shot.height; y++) {
    for (let x = 0; x < shot.width; x++) {
      const i = 4 * (y * shot.width + x);
      const [r, g, b] = [shot.data[i], shot.data[i + 1], shot.data[i + 2]];
      if (r > 200 && g > 110 && g < 190 && b < 90) { sx += x; sy += y; n++; }
    }
  }
  if (n < 200) throw new Error('no ACCEPT & PLAY button on screen');
  return { x: sx / n, y: sy / n };
}

const context = await browser.newContext(phone);
const page = await context.newPage();
const started = Date.now();
await open(page, pageUrl());

await check('a first visit shows the consent screen', async () => {
  await until(page, 'visible LoadingCanvas/ConsentScreen', 'true', 60);
  await until(page, 'scene', 'Startup', 1);
  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(outDir, 'consent-844x390.png') });
  return `${seconds} s from opening the page`;
});

await check('a tap on ACCEPT & PLAY reaches the first-run panels', async () => {
  const at = await acceptButtonCentre(page);
  await page.touchscreen.tap(at.x, at.y);
  await until(page, 'pref.int AcceptPolicy', '1', 10);
  await until(page, 'scene', 'Menu', 60);
  await until(page, 'get @Menu.screenName', 'PlayerScreen', 10);
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(outDir, 'first-run-844x390.png') });
  await savesSettled(page);
});

await check('a reload skips the consent screen (the save persisted)', async () => {
  await open(page, pageUrl());
  await until(page, 'pref.int AcceptPolicy', '1', 5);
  await until(page, 'scene', 'Menu', 60);
  const consent = await ask(page, 'visible LoadingCanvas/ConsentScreen');
  if (consent === 'true') throw new Error('the consent screen is up again');
});

await check('a level renders with its HUD and the touch controls', async () => {
  const level = await context.newPage();
  await open(level, pageUrl(['--scene', 'Level_Desert']));
  await until(level, 'scene', 'Level_Desert', 60);
  await until(level, 'visible /Drone/DroneShots', 'false', 30);
  await until(level, 'visible /Canvas/GameControllerUi', 'true', 10);
  for (const control of ['MoveController', 'FireButton', 'ScopeButton', 'LookArea']) {
    await until(level, `visible /Canvas/GameControllerUi/${control}`, 'true', 1);
  }
  await level.screenshot({ path: path.join(outDir, 'level-844x390.png') });
  await level.close();
});

await check('the level looks as it does natively (under 1 % of pixels differ)', async () => {
  // The same fixed-step frames on both sides, seed 1: the level after its
  // opening drone shot, with the HUD up.
  const size = ['--size', '844x390', '--run', '11'];
  const nativeFile = path.join(outDir, 'level-native-844x390.png');
  execFileSync(nativeGame, ['--scene', 'Level_Desert', '--store', 'memory', '--screenshot', nativeFile, ...size],
               { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'ignore' });
  const capture = await context.newPage();
  await capture.goto(pageUrl(['--scene', 'Level_Desert', '--store', 'memory', '--screenshot', '/level.png', ...size]));
  await capture.waitForFunction(() => {
    try { return window.Module && Module.FS && Module.FS.stat('/level.png').size > 0; } catch (e) { return false; }
  }, null, { timeout: 120000 });
  const web = await capture.evaluate(() => Array.from(Module.FS.readFile('/level.png')));
  fs.writeFileSync(path.join(outDir, 'level-web-844x390.png'), Buffer.from(web));
  const [a, b] = await pixels(capture, [Buffer.from(web), fs.readFileSync(nativeFile)]);
  await capture.close();
  if (a.width !== b.width || a.height !== b.height) throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let differ = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const d = Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]), Math.abs(a.data[i + 2] - b.data[i + 2]));
    if (d > 24) differ++;
  }
  const share = (100 * differ) / (a.width * a.height);
  if (share >= 1) throw new Error(`${share.toFixed(2)} % of pixels differ`);
  return `${share.toFixed(3)} % of pixels differ`;
});

await browser.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
