// The browser test: headless Chromium as a phone (540 x 960, touch) opens the
// page, taps through the consent popup, plays a runner round by touch and
// reloads the page to find the progress kept. Screenshots of the lobby and the
// round go to --shots and are checked as drawn; the figures (download, first
// frame, frame times) are printed at the end.
//
//   node --experimental-websocket browser-test.js --page build-web/page --shots docs/screenshots
//        [--chromium chromium] [--verbose 1]
//
// Taps are real touches at the buttons' places (found through the page's
// hideaway_query, the control protocol's read-only commands); the walk to a
// hiding place is the game's autoplay steering the same joystick.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { spawn } = require('child_process');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const pageDir = path.resolve(args.page || 'build-web/page');
const shotsDir = path.resolve(args.shots || 'docs/screenshots');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const VIEW = { width: 540, height: 960 };
const figures = {};
let step = 'starting';
const say = (text) => console.log(`browser-test: ${text}`);
const fail = (text) => { throw new Error(`${step}: ${text}`); };

// --- the page, served on 127.0.0.1 ---
function serve() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
  const server = http.createServer((request, response) => {
    const file = path.join(pageDir, path.normalize(decodeURIComponent(request.url.split('?')[0])).replace(/^(\.\.[/\\])+/, ''));
    fs.readFile(file.endsWith('/') ? file + 'index.html' : file, (error, body) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- Chromium over the DevTools protocol ---
async function launch(profile) {
  const chromium = spawn(args.chromium || 'chromium', [
    '--headless=new', '--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`,
    `--window-size=${VIEW.width},${VIEW.height}`, '--remote-debugging-port=0', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  let errors = '';
  chromium.stderr.on('data', (data) => { errors += data; });
  const portFile = path.join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 300 && !fs.existsSync(portFile); ++i) await sleep(100);
  if (!fs.existsSync(portFile)) { chromium.kill(); fail(`Chromium did not start: ${errors.slice(-500)}`); }
  const port = fs.readFileSync(portFile, 'utf8').split('\n')[0];
  let target;
  for (let i = 0; i < 100 && !target; ++i) {
    try { target = (await (await fetch(`http://127.0.0.1:${port}/json/list`)).json()).find((t) => t.type === 'page'); } catch (e) { /* not up yet */ }
    if (!target) await sleep(100);
  }
  if (!target) { chromium.kill(); fail('Chromium has no page'); }
  const ws = new WebSocket(target.webSocketDebuggerUrl);
  await new Promise((resolve, reject) => { ws.onopen = resolve; ws.onerror = reject; });
  let id = 0;
  const pending = new Map();
  const consoleLines = [];
  ws.onmessage = (message) => {
    const msg = JSON.parse(message.data);
    if (msg.id && pending.has(msg.id)) { pending.get(msg.id)(msg); pending.delete(msg.id); return; }
    if (msg.method === 'Runtime.consoleAPICalled') consoleLines.push(`${Math.round(msg.params.timestamp - (consoleLines.openedAt || 0))} ms: ` + msg.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
    if (msg.method === 'Runtime.exceptionThrown') consoleLines.push('[exception] ' + (msg.params.exceptionDetails.exception?.description ?? msg.params.exceptionDetails.text));
  };
  const send = (method, params = {}) => new Promise((resolve) => {
    const i = ++id; pending.set(i, resolve); ws.send(JSON.stringify({ id: i, method, params }));
  }).then((msg) => { if (msg.error) fail(`${method}: ${JSON.stringify(msg.error)}`); return msg.result; });
  return { chromium, ws, send, consoleLines };
}

// --- PNG screenshots, decoded to check they are drawn ---
function decodePng(buffer) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset), type = buffer.toString('ascii', offset + 4, offset + 8);
    const data = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') { width = data.readUInt32BE(0); height = data.readUInt32BE(4); channels = { 2: 3, 6: 4 }[data[9]]; }
    if (type === 'IDAT') idat.push(data);
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = width * channels, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0, b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[y * stride + x] = (line[x] + predictor) & 255;
    }
  }
  return { width, height, channels, pixels };
}

// Drawn: the game's picture fills the screen with many colours, no colour taking most of it.
function checkDrawn(file) {
  const { width, height, channels, pixels } = decodePng(fs.readFileSync(file));
  if (width !== VIEW.width || height !== VIEW.height) fail(`${file} is ${width} x ${height}, not the phone's ${VIEW.width} x ${VIEW.height}`);
  const counts = new Map();
  let samples = 0;
  for (let y = 0; y < height; y += 4)
    for (let x = 0; x < width; x += 4) {
      const i = (y * width + x) * channels;
      const key = (pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | pixels[i + 2] >> 3;
      counts.set(key, (counts.get(key) || 0) + 1);
      ++samples;
    }
  const commonest = Math.max(...counts.values()) / samples;
  if (counts.size < 40 || commonest > 0.6) fail(`${path.basename(file)} does not look drawn (${counts.size} colours, the commonest covers ${(100 * commonest).toFixed(0)} %)`);
  return `${counts.size} colours, the commonest ${(100 * commonest).toFixed(0)} %`;
}

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hideaway-browser-'));
  const browser = await launch(profile);
  const { send } = browser;
  const evaluate = async (expression) => {
    const result = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) fail(`page: ${result.exceptionDetails.exception?.description ?? result.exceptionDetails.text}`);
    return result.result.value;
  };
  const query = async (command) => {
    const answer = await evaluate(`typeof Module === 'object' && Module.calledRun && !ABORT ? Module.ccall('hideaway_query', 'string', ['string'], [${JSON.stringify(JSON.stringify(command))}]) : null`);
    return answer ? JSON.parse(answer) : null;
  };
  const state = () => query({ cmd: 'state' });
  const waitFor = async (what, seconds, test) => {
    step = what;
    const end = Date.now() + seconds * 1000;
    for (;;) {
      if (await evaluate('typeof ABORT !== "undefined" && ABORT')) fail('the game stopped: ' + browser.consoleLines.slice(-5).join(' | '));
      const value = await test();
      if (value) return value;
      if (Date.now() > end) fail(`not within ${seconds} s`);
      await sleep(100);
    }
  };
  // The button's centre in the page: the game letterboxes its 1080 x 1920 canvas into the element.
  const touchPoint = async (objectPath) => {
    const found = await query({ cmd: 'find', path: objectPath });
    if (!found || !found.ok || !found.activeInHierarchy || !found.rect) return null;
    const box = await evaluate("(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()");
    const scale = Math.min(box[2] / 1080, box[3] / 1920);
    const [x, y, w, h] = found.rect;
    return { x: box[0] + (box[2] - 1080 * scale) / 2 + (x + w / 2) * scale, y: box[1] + (box[3] - 1920 * scale) / 2 + (y + h / 2) * scale };
  };
  const touch = async (type, point) => send('Input.dispatchTouchEvent', { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
  const touchable = async (objectPath) => {
    const answer = await query({ cmd: 'buttons' });
    const button = answer && answer.ok && answer.buttons.find((b) => b.path === objectPath);
    return Boolean(button && button.interactable && !button.covered);
  };
  // A tap, then the game's frames until the button has gone (each button the test taps goes
  // away when it works; a closing ad keeps its button for a while, and a second tap there
  // would land on what lies under it).
  const tap = async (objectPath) => {
    const point = await touchPoint(objectPath);
    if (!point) return false;
    const frame = (await state()).frame;
    await touch('touchStart', point);
    await sleep(60);
    await touch('touchEnd');
    say(`tapped ${objectPath} at (${point.x.toFixed(0)}, ${point.y.toFixed(0)})`);
    const outer = step;
    await waitFor(`the frames after tapping ${objectPath}`, 30, async () => (await state()).frame >= frame + 4);
    for (let i = 0; i < 50 && await touchable(objectPath); ++i) await sleep(100);
    step = outer;
    return true;
  };
  // Taps the button if a person could: shown, interactable and not covered.
  const tapButton = async (objectPath) => await touchable(objectPath) && tap(objectPath);
  const tapWhenThere = (objectPath, seconds) => waitFor(`tap ${objectPath}`, seconds, () => tapButton(objectPath));
  const closeAd = () => tapButton('HouseAdOverlay/FullScreenAd/CloseButton');
  const screenshot = async (name) => {
    const file = path.join(shotsDir, name);
    fs.writeFileSync(file, Buffer.from((await send('Page.captureScreenshot', { format: 'png' })).data, 'base64'));
    say(`${name}: ${checkDrawn(file)}`);
  };
  const gameState = async () => { const s = await state(); return s && s.ok ? s : null; };
  const inGame = (name) => async () => { const s = await gameState(); return s && s.game && s.game.current === name && s; };

  try {
    await send('Runtime.enable');
    await send('Page.enable');
    await send('Emulation.setDeviceMetricsOverride', { width: VIEW.width, height: VIEW.height, deviceScaleFactor: 1, mobile: true });
    await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    fs.mkdirSync(shotsDir, { recursive: true });

    // --- first visit ---
    step = 'open the page';
    browser.consoleLines.openedAt = Date.now();
    await send('Page.navigate', { url });
    await waitFor('the first frame', 60, () => evaluate('typeof Module === "object" && Module.firstFrameAt'));
    figures.firstFrameMs = Math.round(await evaluate('Module.firstFrameAt'));
    figures.download = await evaluate(`performance.getEntriesByType('resource').filter(r => /index\\.(js|wasm|data)$/.test(r.name))
      .reduce((total, r) => total + r.encodedBodySize, 0)`);
    say(`loading screen drawn ${figures.firstFrameMs} ms after the page opened`);
    if (args.verbose) say('the page so far:\n  ' + browser.consoleLines.join('\n  '));

    await tapWhenThere('PopupGDPR/Panel/BtnAgree', 60);
    // An app-open ad may come first: closed as a person would.
    const lobby = await waitFor('the lobby', 60, async () => !(await closeAd()) && inGame('LobbyHome')());
    // The first lobby shows the how-to-play card: read and closed, as a new player would.
    await tapWhenThere('LobbyHomeUIScene/HowToPlayPanel/Card/GotItButton', 20);
    await sleep(1500);  // the lobby's entrance tweens
    await screenshot('web-lobby.png');
    // The consent tap was the page's first touch: the sound has started with it.
    figures.audio = await evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
    if (figures.audio !== 'running') fail(`the sound did not start on the first touch (the AudioContext is ${figures.audio})`);

    // --- a runner round ---
    await tapWhenThere('LobbyHomeUIScene/LobbyHomePanel/PlayRunnerModeButton', 20);
    await waitFor('the round', 60, async () => { const s = await gameState(); return s && s.round && s.round.current === 'WaitingStart' || s && s.round && s.round.current === 'Running'; });
    // The frame's own time (game and drawing), from here to the end of the round.
    await evaluate(`(() => { const times = Module.frameTimes = []; let start = 0;
      const pre = Module.preMainLoop, post = Module.postMainLoop;
      Module.frameTimesFrom = performance.now();
      Module.preMainLoop = () => { start = performance.now(); return pre ? pre() : undefined; };
      Module.postMainLoop = () => { times.push(performance.now() - start); if (post) post(); }; })()`);
    // A finger on the joystick's area walks the disguise.
    step = 'walk by touch';
    const before = (await gameState()).player.position;
    const stick = { x: VIEW.width / 2, y: VIEW.height * 0.8 };
    await touch('touchStart', stick);
    for (let i = 1; i <= 10; ++i) { await touch('touchMove', { x: stick.x, y: stick.y - 6 * i }); await sleep(80); }
    await sleep(1200);
    await touch('touchEnd');
    const after = (await gameState()).player.position;
    figures.walked = Math.hypot(after[0] - before[0], after[2] - before[2]);
    say(`walked ${figures.walked.toFixed(2)} m with the joystick`);
    // The game's autoplay steers the same joystick to a hiding place and hides; the test looks on.
    await query({ cmd: 'autoplay', on: true });
    await waitFor('hide and seek', 120, async () => { const s = await gameState(); return s && s.round && (s.round.current === 'HideAndSeek' || s.round.current === 'End'); });
    await query({ cmd: 'autoplay', on: false });
    await screenshot('web-round.png');
    const times = (await evaluate('Module.frameTimes')).sort((a, b) => a - b);
    figures.frames = times.length;
    figures.framesPerSecond = +(times.length / ((await evaluate('performance.now() - Module.frameTimesFrom')) / 1000)).toFixed(1);
    figures.frameMedianMs = +times[Math.floor(times.length / 2)].toFixed(1);
    figures.frameP95Ms = +times[Math.floor(times.length * 0.95)].toFixed(1);
    figures.framesOver16_7 = times.filter((t) => t > 16.7).length;
    const result = await waitFor('the end of the round', 120, async () => {
      for (const button of ['GameRoundRunnerUIScene/WinPanel/RewardCard/NormalRewardButton', 'GameRoundRunnerUIScene/LosePanel/ResultCard/HomeButton']) {
        const found = await query({ cmd: 'find', path: button });
        if (found && found.ok && found.activeInHierarchy && found.interactable) return button;
      }
      return null;
    });
    figures.won = result.includes('WinPanel');
    say(figures.won ? 'the round is won' : 'the round is lost');
    // The panel's button, and the interstitial that may come before or after it.
    const home = await waitFor('back in the lobby', 120, async () => {
      const inLobby = await inGame('LobbyHome')();
      if (inLobby) return inLobby;
      if (await closeAd() || await tapButton(result)) await sleep(1000);
      return null;
    });
    if (figures.won && !(home.wallet.Coin > lobby.wallet.Coin)) fail(`a won round paid nothing (${lobby.wallet.Coin} coins before, ${home.wallet.Coin} after)`);
    say(`coins ${lobby.wallet.Coin} -> ${home.wallet.Coin}, runner round ${lobby.wallet.RunnerRoundIndex} -> ${home.wallet.RunnerRoundIndex}`);
    await sleep(500);
    await waitFor('the saves written', 20, () => evaluate('!Module.savesPending()'));

    // --- the next visit ---
    step = 'reload';
    await send('Page.reload', { ignoreCache: true });
    await sleep(500);
    let consentAgain = false;
    const back = await waitFor('the lobby after the reload', 60, async () => {
      const found = await query({ cmd: 'find', path: 'PopupGDPR/Panel/BtnAgree' });
      if (found && found.ok && found.activeInHierarchy) consentAgain = true;
      return inGame('LobbyHome')();
    });
    step = 'the progress kept';
    if (consentAgain) fail('the consent popup asked again');
    for (const key of ['Coin', 'Winpoint', 'RunnerRoundIndex'])
      if (back.wallet[key] !== home.wallet[key]) fail(`${key} is ${back.wallet[key]} after the reload, ${home.wallet[key]} before`);
    if (back.flags.tutorialDone !== home.flags.tutorialDone) fail('the tutorial flag was lost');
    say(`after the reload: ${back.wallet.Coin} coins, runner round ${back.wallet.RunnerRoundIndex}, no consent popup`);
    say('figures ' + JSON.stringify(figures));
    say('passed');
  } catch (error) {
    console.error(`browser-test: FAILED at ${error.message}`);
    console.error('browser-test: the page\'s last lines:\n  ' + browser.consoleLines.slice(-30).join('\n  '));
    process.exitCode = 1;
  } finally {
    browser.ws.close();
    browser.chromium.kill();
    server.close();
    await sleep(300);
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => { console.error(`browser-test: FAILED at ${error.message}`); process.exit(1); });
