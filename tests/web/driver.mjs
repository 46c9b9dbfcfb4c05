// What the browser checks share: the page's files on a local server, Chromium
// with WebGL 2 in software, the game's console between frames, and taps and
// clicks on the game's own controls where they are drawn.
// Playwright-core comes from NODE_PATH (scripts/test --web installs it);
// RIDGELINE_CHROMIUM names the browser (default /usr/bin/chromium).
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

// Serves BUILD_WEB_DIR's ridgeline.* with the types a browser insists on
// (wasm streaming). Resolves to { url(args), close() }.
export async function servePage(buildDir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://x').pathname);
    const file = path.join(buildDir, name);
    if (!name.startsWith('ridgeline.') || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(name)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size,
      'Cache-Control': 'no-cache',
    });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}/ridgeline.html`;
  return {
    // Page arguments become the game's command line.
    url: (args = []) => base + (args.length ? '?' + args.map((a) => 'arg=' + encodeURIComponent(a)).join('&') : ''),
    close: () => server.close(),
  };
}

// WebGL 2 in software (SwiftShader); the sandbox needs a user without root's rights.
export async function launchBrowser() {
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.RIDGELINE_CHROMIUM || '/usr/bin/chromium', args });
}

export const phone = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
export const desktop = { viewport: { width: 1280, height: 720 }, hasTouch: false, isMobile: false, deviceScaleFactor: 1 };

// Named checks, one line each, and the "N passed, N failed" total.
export function checks() {
  const tally = { passed: 0, failed: 0 };
  tally.check = async (name, body) => {
    try {
      const note = await body();
      tally.passed++;
      console.log(`PASS ${name}${note ? ' (' + note + ')' : ''}`);
    } catch (error) {
      tally.failed++;
      console.log(`FAIL ${name}: ${error.message.split('\n')[0]}`);
    }
  };
  tally.summary = () => {
    console.log(`${tally.passed} passed, ${tally.failed} failed`);
    return tally.failed === 0 ? 0 : 1;
  };
  return tally;
}

// The game's console, between frames (PageConsole.h).
export const ask = (page, line) => page.evaluate((l) => Module.ridgelineConsole(l), line);

export async function until(page, line, want, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  let got;
  while (Date.now() < deadline) {
    got = await ask(page, line).catch((e) => 'error: ' + e.message);
    if (got === want) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`${line} -> ${got} (expected ${want} within ${seconds} s)`);
}

// Opens the page and waits until the game answers its console.
export async function open(page, url) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.ridgelineConsole, null, { timeout: 120000 }).catch(() => {
    throw new Error('the game did not start' + (errors.length ? ': ' + errors[0] : ''));
  });
  return errors;
}

export const savesSettled = (page) => page.waitForFunction(() => !Module.ridgelineSaves.busy, null, { timeout: 10000 });

// The centre of a UI element in the page's CSS pixels: the console gives it
// in the canvas's drawable pixels, which the device-pixel ratio scales.
export async function centreOf(page, objectPath) {
  const rect = await ask(page, `ui.rect "${objectPath}"`);
  const [x, y, w, h] = rect.split(' ').map(Number);
  if (![x, y, w, h].every(Number.isFinite)) throw new Error(`ui.rect ${objectPath} -> ${rect}`);
  return page.evaluate(([cx, cy]) => {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    return { x: box.left + (cx * box.width) / canvas.width, y: box.top + (cy * box.height) / canvas.height };
  }, [x + w / 2, y + h / 2]);
}

// A finger on the element, as a phone's player taps it.
export async function tap(page, objectPath) {
  const at = await centreOf(page, objectPath);
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

// A mouse click on the element, as a desktop player clicks it.
export async function click(page, objectPath) {
  const at = await centreOf(page, objectPath);
  await page.mouse.click(at.x, at.y);
  return at;
}

// Decodes PNGs in the page: RGBA pixels of each.
export async function pixels(page, pngs) {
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

// Where a full-screen ad's close button is: it sits in the window's top-right
// corner, a light label on a dark chip. The centre of the light pixels there.
export async function adCloseButton(page) {
  const [shot] = await pixels(page, [await page.screenshot()]);
  let sx = 0, sy = 0, n = 0;
  for (let y = 0; y < Math.floor(shot.height * 0.15); y++) {
    for (let x = Math.floor(shot.width * 0.8); x < shot.width; x++) {
      const i = 4 * (y * shot.width + x);
      if (shot.data[i] > 200 && shot.data[i + 1] > 200 && shot.data[i + 2] > 200) { sx += x; sy += y; n++; }
    }
  }
  if (n < 20) throw new Error('no close button in the top-right corner');
  return { x: sx / n, y: sy / n };
}
