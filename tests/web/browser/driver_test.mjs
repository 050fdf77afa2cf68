// Proves every part of the browser driver against the fixture page, one line per check, and a
// closing "N passed, N failed" line. Exit status 0 only if every check passed.
//
//   node tests/web/browser/driver_test.mjs [--keep DIR]   (screenshots go to DIR, else a temp dir)

import { launch, PHONE, pngSize } from './cdp.mjs';
import { serve } from './server.mjs';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';

const here = dirname(fileURLToPath(import.meta.url));
const keepIndex = process.argv.indexOf('--keep');
const shotDir = keepIndex >= 0 ? process.argv[keepIndex + 1] : mkdtempSync(join(tmpdir(), 'scoreboard-shots-'));
if (keepIndex >= 0) mkdirSync(shotDir, { recursive: true });
const CHECK_TIMEOUT_MS = 30000;

// Processes of a process group that still run (zombies, dead but not yet reaped, do not count).
function runningInGroup(pgid) {
  const running = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const [state, , group] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      if (Number(group) === pgid && state !== 'Z') running.push(Number(entry));
    } catch { /* ended meanwhile */ }
  }
  return running;
}

// A loopback port nothing listens on.
function closedPort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

let passed = 0;
let failed = 0;
async function check(name, body) {
  let timer;
  try {
    await Promise.race([
      body(),
      new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`check timed out after ${CHECK_TIMEOUT_MS} ms`)), CHECK_TIMEOUT_MS); }),
    ]);
    passed++;
    console.log(`ok - ${name}`);
  } catch (error) {
    failed++;
    console.log(`FAIL - ${name}: ${error.message.split('\n').join(' ')}`);
  } finally {
    clearTimeout(timer);
  }
}

const server = await serve(join(here, 'fixture'));
const isolated = await serve(join(here, 'fixture'), { isolate: true });
const origin = server.url.replace(/\/$/, '');
let browser;
try {
  browser = await launch();
  const page = await browser.newPage();
  await page.emulatePhone();
  await page.goto(server.url);

  await check('an upright phone: 390x844 CSS pixels at 3x, touch, portrait', async () => {
    const seen = await page.evaluate(`({ w: innerWidth, h: innerHeight, ratio: devicePixelRatio,
      touch: navigator.maxTouchPoints > 0 && 'ontouchstart' in window,
      coarse: matchMedia('(pointer: coarse)').matches, orientation: screen.orientation.type })`);
    assert.deepEqual(seen, { w: 390, h: 844, ratio: 3, touch: true, coarse: true, orientation: 'portrait-primary' });
  });

  await check('the screenshot of an upright phone is 1170x2532 device pixels', async () => {
    const size = await page.screenshot(join(shotDir, 'portrait.png'));
    assert.deepEqual(size, { width: PHONE.width * 3, height: PHONE.height * 3 });
    assert.deepEqual(pngSize(readFileSync(join(shotDir, 'portrait.png'))), size);
  });

  await check('taps on each half of the canvas are counted on that half', async () => {
    await page.evaluate('fixture.left = fixture.right = fixture.ends = 0');
    // The canvas fills the top 80% of the page: halves split at x = 195.
    for (const [x, y] of [[40, 100], [190, 600], [100, 300], [200, 100], [385, 670]]) await page.tap(x, y);
    assert.deepEqual(await page.evaluate('[fixture.left, fixture.right, fixture.ends]'), [3, 2, 5]);
  });

  await check('a swipe arrives as one touch and a stream of touchmove events to its end', async () => {
    await page.evaluate('fixture.left = fixture.right = fixture.moves = 0');
    await page.swipe({ x: 300, y: 400 }, { x: 60, y: 200 }, { durationMs: 200 });
    const seen = await page.evaluate('({ starts: fixture.left + fixture.right, right: fixture.right, moves: fixture.moves, last: fixture.lastMove })');
    assert.equal(seen.starts, 1);
    assert.equal(seen.right, 1);
    assert.ok(seen.moves >= 10, `only ${seen.moves} touchmove events`);
    assert.deepEqual(seen.last, { x: 60, y: 200 });
  });

  await check('a phone on its side: 844x390 at 3x, landscape, screenshot 2532x1170', async () => {
    await page.emulatePhone({ landscape: true });
    await page.waitFor('innerWidth === 844');
    const seen = await page.evaluate('[innerWidth, innerHeight, devicePixelRatio, screen.orientation.type]');
    assert.deepEqual(seen, [844, 390, 3, 'landscape-primary']);
    assert.deepEqual(await page.screenshot(join(shotDir, 'landscape.png')), { width: 2532, height: 1170 });
    await page.evaluate('fixture.left = fixture.right = 0');
    await page.tap(100, 100);
    await page.tap(800, 100);
    await page.tap(700, 200);
    assert.deepEqual(await page.evaluate('[fixture.left, fixture.right]'), [1, 2]);
    await page.emulatePhone();
    await page.waitFor('innerWidth === 390');
  });

  const typed = 'Ana مرحبا 👋🏽 日本語';
  await check('typed keys, committed emoji and Arabic, and an IME composition arrive whole', async () => {
    await page.tap(100, 715); // the text field, below the canvas
    await page.waitFor("document.activeElement.id === 'name'");
    for (const key of 'Anx') await page.press(key);
    await page.press('Backspace');
    await page.insertText('a 🏀');
    await page.press('Backspace'); // takes the whole emoji, not half of its surrogate pair
    await page.insertText('مرحبا 👋🏽 ');
    await page.setComposition('日本');
    await page.insertText('日本語');
    const seen = await page.evaluate(`({ value: document.getElementById('name').value,
      stored: localStorage.getItem('fixture.name'), composition: fixture.composition })`);
    assert.equal(seen.value, typed);
    assert.equal(seen.stored, typed);
    assert.ok(seen.composition.includes('compositionstart:') && seen.composition.includes('compositionend:日本語'),
              `composition events ${JSON.stringify(seen.composition)}`);
  });

  await check('localStorage survives a reload', async () => {
    const visits = Number(await page.evaluate("localStorage.getItem('fixture.visits')"));
    await page.reload();
    assert.equal(await page.evaluate("localStorage.getItem('fixture.name')"), typed);
    assert.equal(Number(await page.evaluate("localStorage.getItem('fixture.visits')")), visits + 1);
    assert.equal(await page.evaluate('fixture.left + fixture.right'), 0, 'the page itself started afresh');
  });

  let second;
  await check('a second tab sees the same storage, and its writes reach the first', async () => {
    second = await browser.newPage();
    await second.emulatePhone();
    const heard = page.evaluate(`new Promise((resolve) => addEventListener('storage',
      (e) => e.key === 'fixture.from-second' && resolve(e.newValue)))`);
    heard.catch(() => {}); // awaited below; a failure before then must not go unhandled
    await second.goto(server.url);
    assert.equal(await second.evaluate("localStorage.getItem('fixture.name')"), typed);
    await second.evaluate("localStorage.setItem('fixture.from-second', 'hello')");
    assert.equal(await heard, 'hello');
    assert.equal(await page.evaluate("localStorage.getItem('fixture.from-second')"), 'hello');
  });

  await check('offline mode makes a fetch fail, and back online it succeeds', async () => {
    assert.equal((await page.evaluate('fixtureFetch()')).trim(), 'served by the fixture server');
    try {
      await page.setOffline(true);
      assert.equal(await page.evaluate('fixtureFetch()'), 'failed: TypeError');
      assert.equal(await page.evaluate('navigator.onLine'), false);
    } finally {
      await page.setOffline(false);
    }
    assert.equal((await page.evaluate('fixtureFetch()')).trim(), 'served by the fixture server');
  });

  await check("offline mode reaches the page's service worker too", async () => {
    await second.goto(`${server.url}worker/`);
    await second.evaluate('workerReady');
    await second.waitFor('!!navigator.serviceWorker.controller');
    assert.equal((await second.evaluate('fixtureFetch()')).trim(), 'network: served to the worker');
    try {
      await second.setOffline(true);
      assert.equal(await second.evaluate('fixtureFetch()'), 'fallback');
    } finally {
      await second.setOffline(false);
    }
    assert.equal((await second.evaluate('fixtureFetch()')).trim(), 'network: served to the worker');
  });

  await check('text the page copies is read back from the clipboard once permission is granted', async () => {
    await assert.rejects(page.readClipboard(), /NotAllowedError/, 'reading is refused before the grant');
    await browser.grantPermissions(origin, ['clipboardReadWrite', 'clipboardSanitizedWrite']);
    const score = 'Home 3 : 2 Away 🏀 مرحبا';
    await page.evaluate(`fixtureCopy(${JSON.stringify(score)})`, { userGesture: true });
    assert.equal(await page.readClipboard(), score);
    assert.equal(await second.readClipboard(), score, 'the other tab reads the same clipboard');
  });

  await check('console messages and uncaught page errors are collected', async () => {
    assert.ok(page.console.some((m) => m.type === 'log' && m.text === 'fixture ready 2'),
              JSON.stringify(page.console));
    await page.evaluate("fixtureThrowLater('deliberate failure')");
    await page.waitFor('new Promise((r) => setTimeout(() => r(true), 50))');
    assert.ok(page.errors.some((e) => e.includes('deliberate failure')), JSON.stringify(page.errors));
    assert.deepEqual(second.errors, [], 'errors are kept per tab');
  });

  await check('the fixture is installable as an app (manifest with an icon)', async () => {
    assert.deepEqual(await page.installabilityErrors(), []);
    await second.goto(`${server.url}data.txt`);
    const ids = (await second.installabilityErrors()).map((e) => e.errorId);
    assert.ok(ids.includes('no-manifest'), JSON.stringify(ids));
  });

  await check('COOP/COEP headers make the page cross-origin isolated only when asked', async () => {
    assert.equal(await page.evaluate('crossOriginIsolated'), false);
    await second.goto(isolated.url);
    assert.equal(await second.evaluate('crossOriginIsolated && typeof SharedArrayBuffer'), 'function');
  });

  await check('WebGL 2 is available in the headless browser', async () => {
    assert.equal(await page.evaluate("!!document.createElement('canvas').getContext('webgl2')"), true);
  });

  await check('a failing call says what failed: a thrown error, a timeout, a bad key', async () => {
    await assert.rejects(page.evaluate("(() => { throw new RangeError('no such score') })()"), /RangeError: no such score/);
    await assert.rejects(page.evaluate('new Promise(() => {})', { timeoutMs: 300 }), /Runtime\.evaluate: timed out after 300 ms/);
    await assert.rejects(page.press('NoSuchKey'), /press: unknown key "NoSuchKey"/);
    await assert.rejects(page.goto(`http://127.0.0.1:${await closedPort()}/`), /Page\.navigate .*ERR_CONNECTION_REFUSED/);
  });

  await check('a browser that cannot start fails with a clear error, fast', async () => {
    const started = Date.now();
    await assert.rejects(launch({ executable: '/nonexistent/chromium', timeoutMs: 2000 }), /chromium could not start: .*ENOENT/);
    assert.ok(Date.now() - started < 2000, `took ${Date.now() - started} ms`);
  });
} catch (error) {
  failed++;
  console.log(`FAIL - the browser or the fixture could not be set up: ${error.message}`);
} finally {
  const pid = browser?.child.pid;
  if (browser) await browser.close();
  await server.close();
  await isolated.close();
  if (keepIndex < 0) rmSync(shotDir, { recursive: true, force: true });
  if (pid) {
    const left = runningInGroup(pid);
    if (left.length) { failed++; console.log(`FAIL - the browser was closed and every process of it ended: ${left} still run`); }
    else { passed++; console.log('ok - the browser was closed and every process of it ended'); }
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
