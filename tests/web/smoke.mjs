// The browser build in headless Chromium at a phone's landscape viewport
// (844 x 390, touch): consent on the first visit, a finger on ACCEPT & PLAY
// reaching the first-run panels, the save surviving a reload, a phone's
// device-pixel ratio, a level with its HUD and touch controls where the first
// touch of all on SCOPE aims, and the level's picture against the native one.
// On a desktop viewport (1280 x 720, mouse) the click that takes the pointer
// lock fires nothing, and the next one fires.
//
//   node tests/web/smoke.mjs BUILD_WEB_DIR NATIVE_GAME OUT_DIR
// Prints one line per check and "N passed, N failed"; exit status 1 on a failure.
// Playwright-core comes from NODE_PATH (scripts/test --web installs it);
// RIDGELINE_CHROMIUM names the browser (default /usr/bin/chromium).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { ask, checks, desktop, launchBrowser, open, phone, pixels, savesSettled, servePage, tap, until } from './driver.mjs';

const [buildDir, nativeGame, outDir] = process.argv.slice(2);
if (!buildDir || !nativeGame || !outDir) {
  console.error('usage: node tests/web/smoke.mjs BUILD_WEB_DIR NATIVE_GAME OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const server = await servePage(buildDir);
const pageUrl = server.url;
const browser = await launchBrowser();
const { check, summary } = checks();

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
  await tap(page, 'LoadingCanvas/ConsentScreen/Dialog/AcceptButton');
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

await check('a phone with 3 pixels a point draws them all and taps land', async () => {
  const dense = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  const tab = await dense.newPage();
  await open(tab, pageUrl(['--store', 'memory']));
  await until(tab, 'visible LoadingCanvas/ConsentScreen', 'true', 60);
  const size = await tab.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  if (size[0] !== 3 * 844 || size[1] !== 3 * 390) throw new Error(`the canvas draws ${size.join('x')}`);
  await tap(tab, 'LoadingCanvas/ConsentScreen/Dialog/AcceptButton');
  await until(tab, 'pref.int AcceptPolicy', '1', 10);
  await dense.close();
  return size.join('x');
});

let level;
await check('a level renders with its HUD and the touch controls', async () => {
  level = await context.newPage();
  await open(level, pageUrl(['--scene', 'Level_Desert']));
  await until(level, 'scene', 'Level_Desert', 60);
  await until(level, 'visible /Drone/DroneShots', 'false', 30);
  await until(level, 'visible /Canvas/GameControllerUi', 'true', 10);
  for (const control of ['MoveController', 'FireButton', 'ScopeButton', 'LookArea']) {
    await until(level, `visible /Canvas/GameControllerUi/${control}`, 'true', 1);
  }
  await level.screenshot({ path: path.join(outDir, 'level-844x390.png') });
});

await check('the first touch of all, on SCOPE, aims', async () => {
  if (!level) throw new Error('no level');
  await tap(level, '/Canvas/GameControllerUi/ScopeButton');
  await until(level, 'view.mode', 'sights', 3);
  await level.close();
});

await check('on a desktop the click that takes the pointer fires nothing, the next one fires', async () => {
  const mouse = await browser.newContext(desktop);
  const tab = await mouse.newPage();
  await open(tab, pageUrl(['--scene', 'Level_Desert', '--store', 'memory']));
  await until(tab, 'scene', 'Level_Desert', 60);
  await until(tab, 'visible /Drone/DroneShots', 'false', 30);
  await until(tab, 'input.grabbed', 'true', 5);
  const gun = `@WeaponSet.weaponOrder[${await ask(tab, 'get @WeaponSet.currentWeapon')}]:Weapon.bulletsLeft`;
  const rounds = async () => Number(await ask(tab, `get ${gun}`));
  const full = await rounds();
  await tab.mouse.move(640, 360);
  await tab.mouse.move(900, 200); // a free pointer over the page
  await tab.mouse.down();
  await tab.mouse.up();
  await tab.waitForTimeout(300);
  if (!(await tab.evaluate(() => document.pointerLockElement === Module.canvas))) throw new Error('no pointer lock');
  if ((await rounds()) !== full) throw new Error(`the click that took the pointer fired (${full} -> ${await rounds()})`);
  await tab.mouse.down();
  await tab.waitForTimeout(200);
  await tab.mouse.up();
  await tab.waitForTimeout(300);
  const after = await rounds();
  await mouse.close();
  if (!(after < full)) throw new Error(`the locked click did not fire (${full} rounds still)`);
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
process.exit(summary());
