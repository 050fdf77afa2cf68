// The web build in an emulated phone (390x844 CSS pixels at 3x, touch): it starts, fills the
// screen with the blue half on the left and the red half on the right, scores taps on the half
// they land on, and lays itself out again when the phone turns. One line per check, then
// "N passed, N failed"; exit status 0 only if every check passed.
//
//   node tests/web/browser/app_smoke.mjs BUILD_WEB_DIR

import { launch } from './cdp.mjs';
import { serve } from './server.mjs';
import { decodePng } from './png.mjs';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const root = process.argv[2];
if (!root) {
  console.error('usage: node app_smoke.mjs BUILD_WEB_DIR');
  process.exit(2);
}
const shots = mkdtempSync(join(tmpdir(), 'scoreboard-web-'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// The splash shows for 1.5 s, the start-up sequence ends about 2 s later; software WebGL is slow.
const SETTLED_MS = 8000;

const blueish = ([r, g, b]) => b > r + 40 && b > g;
const reddish = ([r, g, b]) => r > b + 40 && r > g + 20;
// How many of a block's sampled pixels differ between two screenshots.
function changed(before, after, x0, y0, x1, y1) {
  let count = 0;
  for (let y = y0; y < y1; y += 4)
    for (let x = x0; x < x1; x += 4) {
      const a = before.pixel(x, y), b = after.pixel(x, y);
      if (Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) > 60) ++count;
    }
  return count;
}

let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? 'ok' : 'not ok'} - ${what}${ok || !detail ? '' : ` (${detail})`}`);
}

const server = await serve(root);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.emulatePhone({ landscape: false });
  await page.goto(`${server.url}index.html`);
  await sleep(SETTLED_MS);
  const shot = async (name) => {
    const path = join(shots, `${name}.png`);
    await page.screenshot(path);
    return decodePng(readFileSync(path));
  };

  // Upright: the canvas fills the page at the device's pixels; blue left, red right.
  const upright = await shot('upright');
  check('an upright phone shows the board at its own pixels, 1170x2532', upright.width === 1170 && upright.height === 2532,
    `${upright.width}x${upright.height}`);
  check('the blue half fills the left and the red half the right, top to bottom',
    [200, 1266, 2400].every((y) => blueish(upright.pixel(30, y)) && reddish(upright.pixel(1140, y))),
    `left ${upright.pixel(30, 1266)} right ${upright.pixel(1140, 1266)}`);

  // Two taps in the middle of the left half turn its card; the right card stays as it was.
  await page.tap(97, 422);
  await sleep(1200);
  await page.tap(97, 422);
  await sleep(1500);
  const scored = await shot('scored');
  const left = changed(upright, scored, 60, 1000, 525, 1500), right = changed(upright, scored, 645, 1000, 1110, 1500);
  check('taps on the left half turn the left card only', left > 50 && right === 0, `left ${left}, right ${right}`);

  // Turned on its side: laid out again for a landscape phone.
  await page.emulatePhone({ landscape: true });
  await sleep(2500);
  const wide = await shot('landscape');
  check('a phone on its side shows the board at 2532x1170', wide.width === 2532 && wide.height === 1170, `${wide.width}x${wide.height}`);
  check('turned, the halves stay blue on the left and red on the right',
    blueish(wide.pixel(60, 585)) && reddish(wide.pixel(2470, 585)), `left ${wide.pixel(60, 585)} right ${wide.pixel(2470, 585)}`);

  check('the page reported no errors', page.errors.length === 0, page.errors.join(' | '));
} finally {
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed (screenshots in ${shots})`);
process.exit(failed === 0 ? 0 : 1);
