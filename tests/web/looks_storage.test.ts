// The store of the player's own looks (web/src/designer/looks_storage.ts) in the designer's page: it
// writes nothing until asked, keeps two tabs in step, and answers storage that is switched off or full
// without throwing. The page does not carry the module yet, so each test bundles it from its source and
// adds it to the opened page under a name of the test's own; the site itself exposes nothing.
import { expect, openDesigner, test } from "./fixtures";
import type { Page } from "@playwright/test";
import { buildSync } from "esbuild";
import { join } from "node:path";
import type * as LooksStorageModule from "../../web/src/designer/looks_storage";

declare global {
    interface Window {
        looksStorageUnderTest: typeof LooksStorageModule;
        heard: (string | null)[];
        writes: number;
    }
}

const moduleScript = buildSync({
    entryPoints: [join(__dirname, "../../web/src/designer/looks_storage.ts")],
    bundle: true,
    format: "iife",
    globalName: "looksStorageUnderTest",
    target: "es2020",
    write: false,
}).outputFiles[0].text;

async function openWithStore(page: Page): Promise<void> {
    await openDesigner(page);
    await page.addScriptTag({ content: moduleScript });
}

const storedKeys = (page: Page) => page.evaluate(() => Object.keys(localStorage));

test("an update is read back, and nothing is written by opening the page or by reading", async ({ page }) => {
    await openWithStore(page);
    expect(await storedKeys(page)).toEqual([]);
    const { steps, seen } = await page.evaluate(() => {
        const store = new window.looksStorageUnderTest.LooksStorage();
        const seen: (string | null)[] = [];
        const steps: unknown[] = [store.read(), Object.keys(localStorage).length];
        steps.push(store.update((current) => (seen.push(current), "one")));
        steps.push(store.update((current) => (seen.push(current), `${current ?? ""} two`)));
        steps.push(store.update((current) => (seen.push(current), null)));
        steps.push(store.update(() => localStorage.getItem("zentik.looks")));
        const broken = store.update(() => {
            throw new Error("broken change");
        });
        steps.push("error" in broken ? { problem: broken.problem, error: String(broken.error) } : broken);
        steps.push(store.read());
        return { steps, seen };
    });
    expect(steps).toEqual([
        { value: null },
        0,
        { written: true },
        { written: true },
        { written: false },
        { written: false },
        { problem: "change", error: "Error: broken change" },
        { value: "one two" },
    ]);
    expect(seen).toEqual([null, "one", "one two"]);
    // Kept across a reload, where the page, finding no looks in it, sets it aside whole.
    await page.reload();
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
    const kept = await page.evaluate(() => Object.values(localStorage) as string[]);
    expect(kept).toEqual(["one two"]);
});

test("two tabs stay in step: one's update and a clear reach the other, and nothing else", async ({
    context,
}) => {
    const [writer, listener] = [await context.newPage(), await context.newPage()];
    await openWithStore(writer);
    await openWithStore(listener);
    await listener.evaluate(() => {
        window.heard = [];
        new window.looksStorageUnderTest.LooksStorage().onChanged((value) => window.heard.push(value));
    });
    // A frame's sessionStorage under the same key is no look of this store.
    await listener.evaluate(() => {
        const frame = document.body.appendChild(document.createElement("iframe"));
        frame.contentWindow!.sessionStorage.setItem("zentik.looks", "the frame's");
        frame.contentWindow!.sessionStorage.clear();
    });
    await writer.evaluate(() => {
        localStorage.setItem("another key", "x");
        new window.looksStorageUnderTest.LooksStorage().update(() => "saved in the first tab");
    });
    await expect.poll(() => listener.evaluate(() => window.heard)).toEqual(["saved in the first tab"]);
    await writer.evaluate(() => localStorage.clear());
    await expect.poll(() => listener.evaluate(() => window.heard)).toEqual(["saved in the first tab", null]);
});

// Storage that refuses, as browsers do: each row's script runs before the page's own, counts the writes
// that storage took, and makes it throw where the row says; the last row fills Chromium's own quota.
const refusals: {
    what: string;
    script: string;
    read: object;
    update: object;
    asked: boolean;
    size?: number;
}[] = [
    {
        what: "site data blocked: touching localStorage throws",
        script: `Object.defineProperty(window, "localStorage", { get() { throw new DOMException("blocked", "SecurityError"); } });`,
        read: { problem: "off" },
        update: { problem: "off" },
        asked: false,
    },
    {
        what: "every call throws",
        script: `for (const name of ["getItem", "setItem", "removeItem", "clear", "key"])
                     Storage.prototype[name] = () => { throw new DOMException("denied", "SecurityError"); };`,
        read: { problem: "off" },
        update: { problem: "off" },
        asked: false,
    },
    {
        what: "only reading throws: nothing is written over what cannot be read",
        script: `Storage.prototype.getItem = () => { throw new DOMException("denied", "SecurityError"); };`,
        read: { problem: "off" },
        update: { problem: "off" },
        asked: false,
    },
    {
        what: "only writing throws (a private window)",
        script: `Storage.prototype.setItem = () => { throw new DOMException("denied", "SecurityError"); };`,
        read: { value: null },
        update: { problem: "off" },
        asked: true,
    },
    ...["QuotaExceededError", "QUOTA_EXCEEDED_ERR", "NS_ERROR_DOM_QUOTA_REACHED"].map((name) => ({
        what: `full: ${name}`,
        script: `Storage.prototype.setItem = () => { throw new DOMException("full", "${name}"); };`,
        read: { value: null },
        update: { problem: "full" },
        asked: true,
    })),
    {
        what: "full for real: a value past the browser's quota",
        script: "",
        read: { value: null },
        update: { problem: "full" },
        asked: true,
        size: 6 * 1024 * 1024,
    },
];

for (const row of refusals)
    test(`refused storage is answered, never thrown: ${row.what}`, async ({ page }) => {
        await page.addInitScript(`{
            window.writes = 0;
            const setItem = Storage.prototype.setItem;
            Storage.prototype.setItem = function (...values) { setItem.apply(this, values); ++window.writes; };
            ${row.script}
        }`);
        await openWithStore(page);
        const result = await page.evaluate((size) => {
            const store = new window.looksStorageUnderTest.LooksStorage();
            let asked = false;
            const read = store.read();
            const update = store.update(() => ((asked = true), size ? "x".repeat(size) : "a look"));
            return { read, update, asked, writes: window.writes };
        }, row.size);
        expect(result).toEqual({
            read: row.read,
            update: row.update,
            asked: row.asked,
            writes: 0,
        });
    });
