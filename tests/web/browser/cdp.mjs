// A small driver for headless Chromium over the DevTools protocol, for the web build's tests.
//
// The browser is reached through --remote-debugging-pipe (file descriptors 3 and 4, messages
// separated by NUL bytes), so no port is raced for and no WebSocket is needed: it runs on the
// node of any Debian 12 machine. Every protocol call has a timeout and fails with the method's
// name; when the browser dies, every pending call fails with its exit status and last stderr lines.
// The browser runs in its own process group, which close() and this process's exit both kill, so
// no renderer outlives a failed test.
//
//   const browser = await launch();            // finds chromium on PATH, or $CHROMIUM
//   try {
//     const page = await browser.newPage();
//     await page.emulatePhone();                // 390x844 at 3x with touch; { landscape: true }
//     await page.goto(url);
//     await page.tap(100, 200);                 // CSS pixels
//     const value = await page.evaluate("localStorage.getItem('k')");
//     await page.screenshot('/tmp/shot.png');   // 1170x2532 device pixels
//   } finally {
//     await browser.close();
//   }

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, accessSync, constants } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, delimiter } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

export const DEFAULT_TIMEOUT_MS = 15000;

// A phone held upright: CSS pixels and the device pixel ratio the tests emulate.
export const PHONE = Object.freeze({ width: 390, height: 844, deviceScaleFactor: 3 });

// Finds the browser: $CHROMIUM if set, else the first chromium on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch { /* not here */ }
    }
  }
  throw new Error('no chromium found: install the Debian package chromium or set CHROMIUM');
}

// Flags for a quiet, repeatable headless browser on a machine without a display or network.
function browserFlags(userDataDir, extra) {
  const flags = [
    '--headless=new',
    '--remote-debugging-pipe',
    `--user-data-dir=${userDataDir}`,
    '--no-first-run',
    '--no-default-browser-check',
    // Without these the browser keeps dialling Google's hosts, which a closed network refuses.
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--disable-default-apps',
    '--disable-extensions',
    // A small /dev/shm (containers) crashes the browser; the launcher's own check for it is unreliable.
    '--disable-dev-shm-usage',
    // A tab in the background still runs its timers and frames, as two open tabs need.
    '--disable-background-timer-throttling',
    '--disable-backgrounding-occluded-windows',
    '--disable-renderer-backgrounding',
    // WebGL on a machine without a GPU: software rendering, which recent Chromium only allows when asked.
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--mute-audio',
    '--password-store=basic',
    ...extra,
  ];
  // Chromium refuses to start as root with its sandbox; ordinary users keep the sandbox.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}

// Every live browser's process group, killed if this process exits without closing them.
const liveGroups = new Set();
function killGroup(pid) {
  try { process.kill(-pid, 'SIGKILL'); } catch { /* already gone */ }
}
process.on('exit', () => { for (const pid of liveGroups) killGroup(pid); });
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.once(signal, () => {
    for (const pid of liveGroups) killGroup(pid);
    process.exit(128 + ({ SIGINT: 2, SIGTERM: 15, SIGHUP: 1 })[signal]);
  });
}

function withTimeout(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: timed out after ${ms} ms`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// Starts a browser. Options: executable, args (extra flags), timeoutMs (each call's default).
export async function launch(options = {}) {
  const executable = options.executable || findChromium();
  const userDataDir = mkdtempSync(join(tmpdir(), 'scoreboard-chromium-'));
  const child = spawn(executable, browserFlags(userDataDir, options.args || []), {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
    detached: true, // its own process group, so the group can be killed at once
  });
  const browser = new Browser(child, userDataDir, options.timeoutMs || DEFAULT_TIMEOUT_MS);
  try {
    await browser.call('Browser.getVersion');
    await browser.call('Target.setDiscoverTargets', { discover: true });
  } catch (error) {
    await browser.close();
    throw error;
  }
  return browser;
}

export class Browser {
  constructor(child, userDataDir, timeoutMs) {
    this.child = child;
    this.userDataDir = userDataDir;
    this.timeoutMs = timeoutMs;
    this.nextId = 1;
    this.pending = new Map(); // id -> {resolve, reject, method}
    this.listeners = new Set(); // (message) => void, for events
    this.stderrTail = [];
    this.exited = null;
    this.pages = [];
    if (child.pid) liveGroups.add(child.pid);

    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (text) => {
      this.stderrTail.push(...text.split('\n').filter(Boolean));
      this.stderrTail.splice(0, Math.max(0, this.stderrTail.length - 20));
    });
    const input = child.stdio[4];
    let buffered = Buffer.alloc(0);
    input.on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
        const text = buffered.subarray(0, end).toString('utf8');
        buffered = buffered.subarray(end + 1);
        this.dispatch(JSON.parse(text));
      }
    });
    input.on('error', () => {});
    child.stdio[3].on('error', () => {});
    this.exitPromise = new Promise((resolve) => {
      const ended = (error) => {
        if (this.exited) return;
        this.exited = error;
        liveGroups.delete(child.pid);
        if (child.pid) killGroup(child.pid); // renderers and the GPU process go with the browser
        for (const { reject } of this.pending.values()) reject(new Error(error.message));
        this.pending.clear();
        resolve();
      };
      child.on('exit', (code, signal) => ended(new Error(
        `chromium exited (code ${code}, signal ${signal}); ` +
        `last stderr: ${this.stderrTail.slice(-5).join(' | ') || '(none)'}`)));
      child.on('error', (error) => ended(new Error(`chromium could not start: ${error.message}`)));
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiter = this.pending.get(message.id);
      if (!waiter) return;
      this.pending.delete(message.id);
      if (message.error) {
        waiter.reject(new Error(`${waiter.method}: ${message.error.message}` +
                                (message.error.data ? ` (${message.error.data})` : '')));
      } else {
        waiter.resolve(message.result);
      }
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  // Sends one protocol command, to the browser or (with sessionId) to one page.
  call(method, params = {}, { sessionId, timeoutMs } = {}) {
    if (this.exited) return Promise.reject(new Error(`${method}: ${this.exited.message}`));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    const reply = new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
    });
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return withTimeout(reply, timeoutMs || this.timeoutMs, method).finally(() => {
      this.pending.delete(id);
    });
  }

  // Resolves with the first event named `method` (for sessionId) that `accept` takes.
  waitForEvent(method, { sessionId, accept = () => true, timeoutMs } = {}) {
    let listener;
    const seen = new Promise((resolve) => {
      listener = (message) => {
        if (message.method === method && message.sessionId === sessionId && accept(message.params)) {
          resolve(message.params);
        }
      };
      this.listeners.add(listener);
    });
    const died = this.exitPromise.then(() => {
      throw new Error(`waiting for ${method}: ${this.exited.message}`);
    });
    return withTimeout(Promise.race([seen, died]), timeoutMs || this.timeoutMs, `waiting for ${method}`)
      .finally(() => this.listeners.delete(listener));
  }

  // Opens a tab (in the default profile, so tabs share storage) and attaches to it.
  async newPage(url = 'about:blank') {
    const { targetId } = await this.call('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.call('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    await page.init();
    this.pages.push(page);
    if (url !== 'about:blank') await page.goto(url);
    return page;
  }

  // Sessions attached to the running service workers of an origin, attaching to new ones.
  async serviceWorkerSessions(origin) {
    this.workerSessions ??= new Map(); // targetId -> sessionId
    const { targetInfos } = await this.call('Target.getTargets');
    const sessions = [];
    for (const target of targetInfos) {
      if (target.type !== 'service_worker' || new URL(target.url).origin !== origin) continue;
      if (!this.workerSessions.has(target.targetId)) {
        const { sessionId } = await this.call('Target.attachToTarget', { targetId: target.targetId, flatten: true });
        await this.call('Network.enable', {}, { sessionId });
        this.workerSessions.set(target.targetId, sessionId);
      }
      sessions.push(this.workerSessions.get(target.targetId));
    }
    return sessions;
  }

  // Grants permissions to an origin, e.g. ['clipboardReadWrite', 'clipboardSanitizedWrite'].
  async grantPermissions(origin, permissions) {
    await this.call('Browser.grantPermissions', { origin, permissions });
  }

  // Closes the browser politely, then kills its process group whatever happened. Never throws.
  async close() {
    if (!this.exited) {
      try {
        await this.call('Browser.close', {}, { timeoutMs: 3000 });
      } catch { /* killed below */ }
      const gone = await Promise.race([this.exitPromise.then(() => true), sleep(3000).then(() => false)]);
      if (!gone) {
        killGroup(this.child.pid);
        await Promise.race([this.exitPromise, sleep(3000)]);
      }
    }
    liveGroups.delete(this.child.pid);
    if (this.child.pid) killGroup(this.child.pid);
    rmSync(this.userDataDir, { recursive: true, force: true, maxRetries: 3 });
  }
}

// Keys that dispatchKeyEvent needs spelt out; a single printable character needs only its text.
const KEYS = {
  Enter: { code: 'Enter', keyCode: 13, text: '\r' },
  Backspace: { code: 'Backspace', keyCode: 8 },
  Tab: { code: 'Tab', keyCode: 9 },
  Escape: { code: 'Escape', keyCode: 27 },
  Delete: { code: 'Delete', keyCode: 46 },
  Home: { code: 'Home', keyCode: 36 },
  End: { code: 'End', keyCode: 35 },
  ArrowLeft: { code: 'ArrowLeft', keyCode: 37 },
  ArrowUp: { code: 'ArrowUp', keyCode: 38 },
  ArrowRight: { code: 'ArrowRight', keyCode: 39 },
  ArrowDown: { code: 'ArrowDown', keyCode: 40 },
};

export class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.console = []; // {type, text}
    this.errors = []; // text of uncaught exceptions and unhandled rejections
    this.log = []; // {level, source, text}: the browser's own messages (failed loads, ...)
    this.touchId = 1;
    browser.listeners.add((message) => {
      if (message.sessionId !== sessionId) return;
      const p = message.params;
      if (message.method === 'Runtime.consoleAPICalled') {
        const text = p.args.map((a) => (a.value !== undefined ? String(a.value) : a.description ?? a.type)).join(' ');
        this.console.push({ type: p.type, text });
      } else if (message.method === 'Runtime.exceptionThrown') {
        const d = p.exceptionDetails;
        this.errors.push(d.exception?.description || d.text);
      } else if (message.method === 'Log.entryAdded') {
        this.log.push({ level: p.entry.level, source: p.entry.source, text: p.entry.text });
      }
    });
  }

  call(method, params = {}, options = {}) {
    return this.browser.call(method, params, { ...options, sessionId: this.sessionId });
  }

  waitForEvent(method, options = {}) {
    return this.browser.waitForEvent(method, { ...options, sessionId: this.sessionId });
  }

  async init() {
    await Promise.all([
      this.call('Page.enable'),
      this.call('Runtime.enable'),
      this.call('Log.enable'),
      this.call('Network.enable'),
      // A headless tab is never focused; the clipboard and focus events need it to act focused.
      this.call('Emulation.setFocusEmulationEnabled', { enabled: true }),
    ]);
  }

  // Loads a URL and waits for its load event.
  async goto(url, { timeoutMs } = {}) {
    const loaded = this.waitForEvent('Page.loadEventFired', { timeoutMs });
    const { errorText } = await this.call('Page.navigate', { url }, { timeoutMs });
    if (errorText) {
      loaded.catch(() => {});
      throw new Error(`Page.navigate ${url}: ${errorText}`);
    }
    await loaded;
  }

  async reload({ timeoutMs } = {}) {
    const loaded = this.waitForEvent('Page.loadEventFired', { timeoutMs });
    await this.call('Page.reload', {}, { timeoutMs });
    await loaded;
  }

  // Evaluates an expression in the page (awaiting a promise) and returns its value as JSON.
  // userGesture makes it count as a user's action (clipboard, fullscreen, audio).
  async evaluate(expression, { userGesture = false, timeoutMs } = {}) {
    const { result, exceptionDetails } = await this.call('Runtime.evaluate', {
      expression, awaitPromise: true, returnByValue: true, userGesture,
    }, { timeoutMs });
    if (exceptionDetails) {
      throw new Error(`evaluate ${JSON.stringify(expression.slice(0, 80))}: ` +
                      (exceptionDetails.exception?.description || exceptionDetails.text));
    }
    return result.value;
  }

  // Polls an expression until it is truthy; returns its value.
  async waitFor(expression, { timeoutMs = this.browser.timeoutMs, intervalMs = 50 } = {}) {
    const deadline = Date.now() + timeoutMs;
    let last;
    for (;;) {
      last = await this.evaluate(expression);
      if (last) return last;
      if (Date.now() > deadline) {
        throw new Error(`waitFor ${JSON.stringify(expression)}: still ${JSON.stringify(last)} after ${timeoutMs} ms`);
      }
      await sleep(intervalMs);
    }
  }

  // Emulates a phone with touch: 390x844 CSS pixels at 3x upright, 844x390 on its side.
  async emulatePhone({ landscape = false, ...overrides } = {}) {
    const phone = { ...PHONE, ...overrides };
    const [width, height] = landscape ? [phone.height, phone.width] : [phone.width, phone.height];
    await this.call('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor: phone.deviceScaleFactor, mobile: true,
      screenWidth: width, screenHeight: height,
      screenOrientation: landscape ? { type: 'landscapePrimary', angle: 90 }
                                   : { type: 'portraitPrimary', angle: 0 },
    });
    await this.setTouch(true);
  }

  async setTouch(enabled, maxTouchPoints = 5) {
    await this.call('Emulation.setTouchEmulationEnabled', enabled ? { enabled, maxTouchPoints } : { enabled });
  }

  touchPoint(x, y, id) {
    return { x, y, id, radiusX: 8, radiusY: 8, force: 1 };
  }

  // A finger's tap at (x, y) in CSS pixels: down, held briefly, up.
  async tap(x, y, { holdMs = 60 } = {}) {
    const id = this.touchId++;
    await this.call('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [this.touchPoint(x, y, id)] });
    await sleep(holdMs);
    await this.call('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // A finger's drag from one point to another in CSS pixels, a move every frame (~16 ms).
  async swipe(from, to, { durationMs = 250, stepMs = 16 } = {}) {
    const id = this.touchId++;
    const steps = Math.max(1, Math.round(durationMs / stepMs));
    await this.call('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [this.touchPoint(from.x, from.y, id)] });
    for (let i = 1; i <= steps; ++i) {
      await sleep(stepMs);
      const x = from.x + ((to.x - from.x) * i) / steps;
      const y = from.y + ((to.y - from.y) * i) / steps;
      await this.call('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [this.touchPoint(x, y, id)] });
    }
    await sleep(stepMs);
    await this.call('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // Presses and releases one key: a name from KEYS (Enter, Backspace, ArrowLeft, ...) or one character.
  async press(key) {
    const known = KEYS[key];
    if (!known && [...key].length !== 1) throw new Error(`press: unknown key ${JSON.stringify(key)}`);
    const text = known ? known.text : key;
    const base = {
      key,
      code: known?.code ?? '',
      windowsVirtualKeyCode: known?.keyCode ?? (key.length === 1 ? key.toUpperCase().charCodeAt(0) : 0),
    };
    await this.call('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', ...base, text, unmodifiedText: text });
    await this.call('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
  }

  // Commits text into the focused field at once, as a phone keyboard or an IME does.
  async insertText(text) {
    await this.call('Input.insertText', { text });
  }

  // Shows text being composed by an IME (not yet committed); insertText then commits it.
  async setComposition(text, selectionStart = text.length, selectionEnd = text.length) {
    await this.call('Input.imeSetComposition', { text, selectionStart, selectionEnd });
  }

  // Writes a PNG of the viewport in device pixels; returns its size read from the PNG header.
  async screenshot(path) {
    const { data } = await this.call('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(data, 'base64');
    writeFileSync(path, png);
    return pngSize(png);
  }

  // offline true: every request of this tab fails, as with no network, and so do the requests of
  // its origin's running service workers, which a tab's own emulation does not reach (a worker
  // started later is not covered: set it again after a registration).
  async setOffline(offline) {
    const conditions = { offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
    await this.call('Network.emulateNetworkConditions', conditions);
    const { origin } = new URL(await this.evaluate('location.href'));
    if (origin === 'null') return;
    for (const sessionId of await this.browser.serviceWorkerSessions(origin)) {
      await this.browser.call('Network.emulateNetworkConditions', conditions, { sessionId });
    }
  }

  // The clipboard's text, read by the page (its origin needs clipboardReadWrite granted).
  async readClipboard() {
    return this.evaluate('navigator.clipboard.readText()', { userGesture: true });
  }

  // Why the page could not be installed as an app: an array of {errorId, errorArguments}.
  async installabilityErrors() {
    const { installabilityErrors } = await this.call('Page.getInstallabilityErrors');
    return installabilityErrors;
  }

  async bringToFront() {
    await this.call('Page.bringToFront');
  }

  async close() {
    await this.browser.call('Target.closeTarget', { targetId: this.targetId });
    this.browser.pages = this.browser.pages.filter((p) => p !== this);
  }
}

// Width and height from a PNG's IHDR chunk; throws if the bytes are not a PNG.
export function pngSize(png) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (png.length < 24 || !png.subarray(0, 8).equals(signature) || png.toString('latin1', 12, 16) !== 'IHDR') {
    throw new Error('not a PNG');
  }
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
}

// Runs body(browser) with a fresh browser that is always closed afterwards.
export async function withBrowser(body, options) {
  const browser = await launch(options);
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

