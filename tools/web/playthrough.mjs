// The whole game played in the page, in headless Chromium, as a player plays
// it: on a phone (844 x 390, a finger) and on a desktop (1280 x 720, a mouse
// with pointer lock). Consent, the first-run panels, the menu, a mode, story
// and mission, the interstitial closed by its button, the level with its HUD,
// the scope up on the first touch, kills, the complete screen, back to the
// menu, and a setting that survives a reload. The console (Module.ridgelineConsole)
// only reads the game's state, finds where controls are drawn and points the
// view at an enemy; every press goes through the page's own input.
//
//   node tools/web/playthrough.mjs BUILD_WEB_DIR OUT_DIR [phone|desktop]
// Prints one line per check, the time to the consent screen, the frame times
// there and in the level, and "N passed, N failed"; pictures go to OUT_DIR.
// Not part of CI: a pass takes a few minutes with software WebGL.
import fs from 'node:fs';
import path from 'node:path';
import * as page from '../../tests/web/driver.mjs';

const [buildDir, outDir, only] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error('usage: node tools/web/playthrough.mjs BUILD_WEB_DIR OUT_DIR [phone|desktop]');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const server = await page.servePage(buildDir);
const browser = await page.launchBrowser();
const tally = page.checks();
const { ask, until } = page;

// Frame intervals the browser paced, over `seconds`, with the console quiet.
async function frameTimes(tab, seconds) {
  const gaps = await tab.evaluate((ms) => new Promise((resolve) => {
    const out = [];
    let last = performance.now();
    const start = last;
    function tick(now) {
      out.push(now - last);
      last = now;
      if (now - start < ms) requestAnimationFrame(tick); else resolve(out);
    }
    requestAnimationFrame(tick);
  }), seconds * 1000);
  gaps.shift();
  gaps.sort((a, b) => a - b);
  const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))];
  return `${gaps.length} frames, median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms`;
}

// Shoots until no enemy is left: the view is pointed at the nearest one's
// head, then the trigger is pressed as the player presses it. One that stays
// out of sight (gone for cover) is left to bot.clear, which moves round.
async function clearLevel(tab, pressFire, seconds = 90) {
  const deadline = Date.now() + seconds * 1000;
  let shots = 0;
  let unseenSince = Date.now();
  while (Date.now() < deadline) {
    if ((await ask(tab, 'enemies')) === '0') return `${shots} shots`;
    if ((await ask(tab, 'aim enemy').catch((e) => 'error: ' + e.message)).startsWith('error')) {
      if (Date.now() - unseenSince > 10000) {
        const left = await ask(tab, 'enemies');
        const bot = await ask(tab, 'bot.clear within 120');
        if (bot.startsWith('error')) throw new Error(`bot.clear: ${bot}`);
        return `${shots} shots, the last ${left} by bot.clear`;
      }
      await tab.waitForTimeout(500);
      continue;
    }
    unseenSince = Date.now();
    await pressFire();
    shots++;
    await tab.waitForTimeout(1200); // the round's flight and the bolt
  }
  throw new Error(`${await ask(tab, 'enemies')} enemies left after ${shots} shots`);
}

async function playthrough(kind) {
  const touch = kind === 'phone';
  const size = touch ? '844x390' : '1280x720';
  const context = await browser.newContext(touch ? page.phone : page.desktop);
  const tab = await context.newPage();
  const messages = [];
  tab.on('console', (m) => { if (m.type() !== 'log') messages.push(m.text()); });
  const press = touch ? page.tap : page.click;
  const shot = (name) => tab.screenshot({ path: path.join(outDir, `${name}-${size}.png`) });
  // A failed step leaves a picture of what was on screen.
  let step = 0;
  const pass = (name, body) => tally.check(`${kind}: ${name}`, async () => {
    step++;
    try {
      return await body();
    } catch (error) {
      await tab.screenshot({ path: path.join(outDir, `failed-${kind}-${step}.png`) }).catch(() => {});
      throw error;
    }
  });

  await pass('the consent screen on the first visit', async () => {
    await page.open(tab, server.url());
    const deadline = Date.now() + 60000;
    while ((await ask(tab, 'visible LoadingCanvas/ConsentScreen')) !== 'true') {
      if (Date.now() > deadline) throw new Error('no consent screen within 60 s');
      await tab.waitForTimeout(20);
    }
    const ms = await tab.evaluate(() => performance.now());
    await tab.waitForTimeout(1000);
    const frames = await frameTimes(tab, 5);
    await shot('consent');
    return `${(ms / 1000).toFixed(2)} s after navigation; ${frames}`;
  });

  await pass('ACCEPT & PLAY, the player panel and the sign-up reward', async () => {
    await press(tab, 'LoadingCanvas/ConsentScreen/Dialog/AcceptButton');
    await until(tab, 'get @Menu.screenName', 'PlayerScreen', 60);
    await tab.waitForTimeout(500);
    await shot('first-run');
    await press(tab, 'MenuCanvas/PlayerScreen/ContinueButton');
    await until(tab, 'visible MenuCanvas/RewardScreen/Card/ClaimButton', 'true', 10);
    await press(tab, 'MenuCanvas/RewardScreen/Card/ClaimButton');
    await until(tab, 'get @Menu.screenName', 'MenuScreen', 10);
    await until(tab, 'ads.first.visible banner', 'true', 10);
    await tab.waitForTimeout(500);
    await shot('menu');
  });

  await pass('a sniper mission chosen through the mode, story and mission panels', async () => {
    await press(tab, 'MenuCanvas/MenuScreen/PlayButton');
    await until(tab, 'get @Menu.screenName', 'ModeScreen', 10);
    await press(tab, 'MenuCanvas/ModeScreen/List/Content/1');
    await until(tab, 'get @Menu.screenName', 'StoryScreen', 10);
    await press(tab, 'MenuCanvas/StoryScreen/List/Content/0');
    await until(tab, 'get @Menu.screenName', 'MissionScreen', 10);
    await tab.waitForTimeout(300);
    await shot('missions');
    await press(tab, 'MenuCanvas/MissionScreen/List/Content/0/0');
  });

  await pass('the interstitial closes by its button and the level loads', async () => {
    await until(tab, 'ads.first.showing', 'interstitial', 10);
    // The close button comes up once the ad may be closed.
    await tab.waitForTimeout(4500);
    const at = await page.adCloseButton(tab);
    if (touch) await tab.touchscreen.tap(at.x, at.y); else await tab.mouse.click(at.x, at.y);
    await until(tab, 'ads.first.showing', 'none', 5);
    await until(tab, 'scene', 'Level_Desert', 60);
    await until(tab, 'visible /Drone/DroneShots', 'false', 30);
  });

  await pass('the level with its HUD', async () => {
    await until(tab, 'visible /Canvas/GameControllerUi', 'true', 10);
    await until(tab, 'touch.shown', touch ? 'true' : 'false', 2);
    await tab.waitForTimeout(1000);
    const frames = await frameTimes(tab, 5);
    await shot('level');
    return frames;
  });

  await pass(touch ? 'a tap on SCOPE puts the scope up' : 'the right button puts the scope up (pointer lock)', async () => {
    if (touch) {
      await page.tap(tab, '/Canvas/GameControllerUi/ScopeButton');
    } else {
      // The game asks for the pointer in play; the browser grants it at the
      // next press, which does nothing else. The right button then aims
      // while it is held.
      if ((await ask(tab, 'input.grabbed')) !== 'true') throw new Error('the game did not take the mouse');
      const box = await tab.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
      await tab.mouse.click(box.x, box.y);
      await tab.waitForTimeout(300);
      const locked = await tab.evaluate(() => document.pointerLockElement === Module.canvas);
      if (!locked) throw new Error('the canvas did not get the pointer lock');
      await tab.mouse.down({ button: 'right' });
    }
    await until(tab, 'view.mode', 'scope', 3);
    await tab.waitForTimeout(800);
    await shot('scope');
  });

  if (touch) {
    await pass('while scoped, + and - step the zoom and BREATH holds the breath', async () => {
      const controls = '/Canvas/GameControllerUi/Scope Touch Controls';
      const breath = '"/Actors/Player/Player HUD/Scope Overlay/Breath/Fill:Image.fillAmount"';
      const fov = async () => Number(await ask(tab, 'view.fov'));
      const wide = await fov();
      await page.tap(tab, `${controls}/Zoom In`);
      await tab.waitForTimeout(600);
      const narrow = await fov();
      if (!(narrow < wide)) throw new Error(`+ left the view at ${narrow} degrees (from ${wide})`);
      await page.tap(tab, `${controls}/Zoom Out`);
      await tab.waitForTimeout(600);
      if ((await fov()) !== wide) throw new Error(`- went to ${await fov()} degrees, not back to ${wide}`);
      await page.tap(tab, `${controls}/Hold Breath`);
      await tab.waitForTimeout(1500);
      const held = Number(await ask(tab, `get ${breath}`));
      await page.tap(tab, `${controls}/Hold Breath`);
      if (!(held < 1)) throw new Error('the breath bar stayed full');
      return `${wide} -> ${narrow} degrees; breath bar at ${held.toFixed(2)} while held`;
    });
  }

  await pass('kills through the scope until the complete screen', async () => {
    const fire = touch
      ? () => page.tap(tab, '/Canvas/GameControllerUi/FireButton')
      : async () => { await tab.mouse.down(); await tab.mouse.up(); };
    const how = await clearLevel(tab, fire);
    if (!touch) await tab.mouse.up({ button: 'right' });
    // The last kill plays in slow motion behind the bullet; a finger skips it.
    let skipped = '';
    if (touch && (await ask(tab, 'view.mode')) === 'bulletcam') {
      await tab.touchscreen.tap(200, 200);
      await tab.waitForTimeout(500);
      if ((await ask(tab, 'view.mode')) === 'bulletcam') throw new Error('a tap did not skip the bullet camera');
      skipped = ', the bullet camera skipped by a tap';
    }
    await until(tab, 'visible /Canvas/CompleteScreen', 'true', 60);
    await tab.waitForTimeout(1000);
    await shot('complete');
    return how + skipped;
  });

  await pass('back to the menu from the complete screen', async () => {
    await press(tab, '/Canvas/CompleteScreen/Panel/MenuButton');
    // An interstitial may come first.
    const deadline = Date.now() + 60000;
    while ((await ask(tab, 'scene')) !== 'Menu') {
      if (Date.now() > deadline) throw new Error('the menu did not load');
      // The networks take turns; either one's ad closes by its button.
      const showing = [await ask(tab, 'ads.first.showing'), await ask(tab, 'ads.second.showing')];
      if (showing.some((s) => s !== 'none')) {
        await tab.waitForTimeout(4500);
        const at = await page.adCloseButton(tab);
        if (touch) await tab.touchscreen.tap(at.x, at.y); else await tab.mouse.click(at.x, at.y);
        await tab.waitForTimeout(500);
      }
      await tab.waitForTimeout(200);
    }
    await until(tab, 'get @Menu.screenName', 'MenuScreen', 10);
    const stars = await ask(tab, 'pref.int 1StoryLevelStars0');
    if (stars === '0') throw new Error('the mission has no stars stored');
    return `${stars} stars`;
  });

  await pass('a settings change survives a reload', async () => {
    await press(tab, 'MenuCanvas/MenuScreen/Tiles/Settings');
    await until(tab, 'get @Menu.screenName', 'SettingScreen', 10);
    // Music is on until the player first turns it off (no key stored yet).
    const before = await ask(tab, 'audio.volume music');
    await press(tab, 'MenuCanvas/SettingScreen/Card/Music/MusicToggle');
    await until(tab, 'pref.has MusicOnOff', 'true', 2);
    const after = await ask(tab, 'pref.int MusicOnOff');
    if (after === before) throw new Error(`MusicOnOff is ${after}, the music's volume was ${before}`);
    await tab.waitForTimeout(300);
    await page.savesSettled(tab);
    await page.open(tab, server.url());
    await until(tab, 'scene', 'Menu', 60);
    await until(tab, 'pref.int MusicOnOff', after, 2);
    await until(tab, 'audio.volume music', after === '0' ? '0' : '1', 2);
    await until(tab, 'pref.int 1StoryLevelCompleted', '1', 2);
  });

  const problems = messages.filter((m) => /error|abort|exception/i.test(m));
  await pass('no errors on the page console', async () => {
    if (problems.length) throw new Error(`${problems.length} lines, the first: ${problems[0]}`);
  });
  await context.close();
}

// A level opened straight away: the very first finger on the screen lands
// on SCOPE and must put the scope up (not only bring the controls up).
async function firstTouchOnScope() {
  await tally.check('phone: the first touch of all on SCOPE puts the scope up', async () => {
    const context = await browser.newContext(page.phone);
    const tab = await context.newPage();
    await page.open(tab, server.url(['--scene', 'Level_Desert', '--store', 'memory']));
    await until(tab, 'scene', 'Level_Desert', 60);
    await until(tab, 'visible /Drone/DroneShots', 'false', 30);
    // Sniper mode's rifle has a scope; it is the weapon in hand in mode 1.
    await until(tab, 'view.mode', 'player', 5);
    if ((await ask(tab, 'touch.shown')) !== 'false') throw new Error('the touch controls are up before any touch');
    await page.tap(tab, '/Canvas/GameControllerUi/ScopeButton');
    await tab.waitForTimeout(600); // the tap is the next frame's
    const mode = await ask(tab, 'view.mode');
    await context.close();
    if (mode === 'player') throw new Error('the first tap did not aim');
    return `view ${mode}`;
  });
}

for (const kind of ['phone', 'desktop']) {
  if (!only || only === kind) await playthrough(kind);
}
if (!only || only === 'phone') await firstTouchOnScope();
await browser.close();
server.close();
process.exit(tally.summary());
