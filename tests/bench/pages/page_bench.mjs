#!/usr/bin/env node
// Measures the designer's page against its budgets, in headless Chromium from Debian's package, with
// the site served compressed as a host would serve it:
// - what a first visit transfers, fonts and pictures included (the browser is shown only the Noto
//   fonts, as a phone has them, and none of the designed faces or their stand-ins, so it fetches the
//   faces the site carries);
// - the first frame with the controls and the preview, here and over lines the DevTools protocol
//   throttles, and on a second visit, which the service worker answers;
// - a keystroke: the key's handling and the frame it paints.
//   node tests/bench/pages/page_bench.mjs SITE [RUNS]
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const web = resolve(new URL("../../../web", import.meta.url).pathname);
const require = createRequire(join(web, "package.json"));
const { chromium } = require("playwright");
const { serveSite } = require(join(web, "build/serve.cjs"));

const site = process.argv[2];
const runs = Number(process.argv[3] ?? 5);
if (!site) {
    console.error("usage: page_bench.mjs SITE [RUNS]");
    process.exit(2);
}

const lines = [
    { name: "here", conditions: null },
    { name: "10 Mbit/s, 40 ms", conditions: { latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 } },
    { name: "1.6 Mbit/s, 150 ms", conditions: { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 } },
];

const frameWork = new Set(["UpdateLayoutTree", "Layout", "PrePaint", "Paint", "Layerize", "UpdateLayer", "Commit", "RasterTask"]);

// The work of each keystroke in a trace: its key events and the frame after them, in milliseconds.
function keyWork(events) {
    const keys = events
        .filter((e) => e.name === "EventDispatch" && e.args?.data?.type === "keydown")
        .sort((a, b) => a.ts - b.ts);
    const page = keys[0]?.pid;
    return keys.map((key, k) => {
        const end = keys[k + 1]?.ts ?? Infinity;
        const inWindow = events.filter((e) => e.ph === "X" && e.pid === page && e.ts >= key.ts && e.ts < end);
        const handling = inWindow
            // keypress holds the text input, the input event and the page's handling of it.
            .filter((e) => e.name === "EventDispatch" && e.tid === key.tid && ["keydown", "keypress", "keyup"].includes(e.args?.data?.type))
            .reduce((sum, e) => sum + e.dur, 0);
        const firstInput = inWindow.find((e) => e.name === "EventDispatch" && e.args?.data?.type === "input");
        const after = firstInput ? firstInput.ts + firstInput.dur : key.ts;
        // The first frame after the edit: its main-thread stages up to its commit, and its raster.
        const commit = inWindow.find((e) => e.name === "Commit" && e.tid === key.tid && e.ts >= after);
        const frame = inWindow
            .filter((e) => frameWork.has(e.name) && e.ts >= after && (e.name === "RasterTask" || (commit && e.ts <= commit.ts)))
            .reduce((sum, e) => sum + e.dur, 0);
        return (handling + frame) / 1000;
    });
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// A fontconfig that finds the Noto fonts alone.
const noFonts = mkdtempSync(join(tmpdir(), "zentik-noto-only-"));
writeFileSync(join(noFonts, "fonts.conf"), `<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig><dir>/usr/share/fonts/truetype/noto</dir><cachedir>${noFonts}</cachedir></fontconfig>`);

let sent = 0;
const sentFiles = new Map();
const server = await serveSite(site, 0, (path, bytes) => {
    sent += bytes;
    sentFiles.set(path, (sentFiles.get(path) ?? 0) + bytes);
});
const address = `http://127.0.0.1:${server.address().port}/designer.html`;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
    env: { ...process.env, FONTCONFIG_FILE: join(noFonts, "fonts.conf") },
});

async function shownAt(page) {
    const handle = await page.waitForFunction(() => performance.getEntriesByName("designer-shown")[0]?.startTime);
    return handle.jsonValue();
}

async function visit(line) {
    const context = await browser.newContext({ viewport: { width: 800, height: 700 } });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send("Network.enable");
    if (line.conditions) await session.send("Network.emulateNetworkConditions", { offline: false, ...line.conditions });
    sent = 0;
    sentFiles.clear();
    await page.goto(address);
    const first = await shownAt(page);
    // What the first visit fetches once the page stands: the rest of the worker's start.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(1500);
    const transferred = sent;
    const files = new Map(sentFiles);
    await page.goto("about:blank");
    await page.goto(address);
    const second = await shownAt(page);
    await context.close();
    return { first, second, transferred, files };
}

const results = [];
for (const line of lines) {
    const visits = [];
    for (let run = 0; run < runs; ++run) visits.push(await visit(line));
    results.push({ line: line.name, first: median(visits.map((v) => v.first)), second: median(visits.map((v) => v.second)), transferred: median(visits.map((v) => v.transferred)), files: visits[0].files });
}

// A keystroke: the work the page does for it, as Chromium's own trace gives it: the key's events on the
// page's main thread (the page's handling: the edit, the model, the preview's band, the code), then the
// frame that shows it (style, layout, paint, the commit to the compositor, and the raster of what
// changed). The waits between them, for the frame's turn, are left out: a screen's refresh sets them.
// Types into the page's first text field and gives each keystroke's work.
async function typedWork(open) {
    const context = await browser.newContext({ viewport: { width: 800, height: 700 } });
    const page = await context.newPage();
    await open(page);
    const name = page.getByRole("textbox").first();
    await name.fill("");
    await page.waitForTimeout(300);
    const tracePath = join(noFonts, "keys.json");
    await browser.startTracing(page, { path: tracePath, categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
    for (const key of "Zentik nickname of forty-five units, typed!!") {
        await name.press(key);
        await page.waitForTimeout(60);
    }
    await browser.stopTracing();
    await context.close();
    return keyWork(JSON.parse(readFileSync(tracePath, "utf8")).traceEvents);
}

const keystrokes = await typedWork(async (page) => {
    await page.goto(address);
    await shownAt(page);
});
// The same for a bare page: a text field whose typing writes a read-only field and a line, which is
// what the browser itself spends on a keystroke here.
const bare = await typedWork((page) =>
    page.setContent(`<input aria-label="name"><p id="line"></p><input id="code" readonly size="60">
        <script>document.querySelector("input").addEventListener("input", (event) => {
            line.textContent = event.target.value.length; code.value = "$F00" + event.target.value; });</script>`),
);
await browser.close();
server.close();
rmSync(noFonts, { recursive: true, force: true });

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
console.log(`The designer's page (${runs} runs a line, medians):`);
for (const result of results)
    console.log(`  ${result.line}: first frame ${result.first.toFixed(0)} ms, second visit ${result.second.toFixed(0)} ms, first visit transfers ${kilobytes(result.transferred)}`);
console.log("  What a first visit fetches (brotli where the browser takes it):");
for (const [path, bytes] of [...results[0].files].sort((a, b) => b[1] - a[1])) console.log(`    ${path} ${kilobytes(bytes)}`);
console.log(`  A keystroke, its handling and its frame: median ${median(keystrokes).toFixed(2)} ms, slowest ${Math.max(...keystrokes).toFixed(2)} ms (${keystrokes.length} keys)`);
console.log(`  The same in a bare page of two fields: median ${median(bare).toFixed(2)} ms`);
