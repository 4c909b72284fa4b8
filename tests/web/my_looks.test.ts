// My looks on the designer's page: saved through the name dialog and kept in the browser across a
// reload and in every tab, a look's link that saves nothing until asked, storage that refuses, a delete
// brought back, a looks file out and in again (the desktop's, byte for byte), a stored value that cannot
// be read set aside, the tiles scrolled within the panel, and a finger's layout.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, openDesigner, test } from "./fixtures";
import type { Page } from "@playwright/test";

const Key = "zentik.looks";

// A looks file of count looks, two stops each, named "Look 1"….
function looksFile(count: number): string {
    const looks = Array.from({ length: count }, (_, k) => ({
        id: (k + 1).toString(16).padStart(16, "0"),
        name: `Look ${k + 1}`,
        blend: "oklab",
        stops: [
            { color: "#ff0000", position: 0 },
            { color: `#00${(k * 8).toString(16).padStart(2, "0")}ff`, position: 1 },
        ],
    }));
    return JSON.stringify({ format: 1, looks });
}

// Puts the value into the looks' key before the page's first script, once for the context.
async function storeBeforeOpening(page: Page, value: string): Promise<void> {
    await page.addInitScript(
        ([key, value]) => {
            if (!sessionStorage.getItem("seeded")) {
                localStorage.setItem(key, value);
                sessionStorage.setItem("seeded", "1");
            }
        },
        [Key, value],
    );
}

async function showLooks(page: Page): Promise<void> {
    await page.getByRole("combobox", { name: "Choice of operation" }).selectOption({ label: "Looks" });
}

const myLooks = (page: Page) => page.getByRole("group", { name: "My looks" });
const note = (page: Page) => page.getByRole("status");
const stored = (page: Page) => page.evaluate((key) => localStorage.getItem(key), Key);
// The looks stored, each as its name and blend.
async function storedLooks(page: Page): Promise<string[]> {
    const text = await stored(page);
    const file = JSON.parse(text ?? '{"looks": []}') as { looks: { name: string; blend: string }[] };
    return file.looks.map((look) => `${look.name}, ${look.blend}`);
}

async function saveAs(page: Page, name: string): Promise<void> {
    const dialog = page.getByRole("dialog", { name: "Save as my look" });
    await dialog.getByRole("textbox", { name: "Name:" }).fill(name);
    await dialog.getByRole("button", { name: "Save" }).click();
    await expect(dialog).toBeHidden();
}

test("a look saved through the dialog is there after a reload, and Save in the editor replaces it", async ({
    page,
}) => {
    await openDesigner(page);
    await showLooks(page);
    await page.getByRole("button", { name: "Sunset", exact: true }).click({ button: "right" });
    await page.getByRole("menuitem", { name: "Save as my look…" }).click();
    const dialog = page.getByRole("dialog", { name: "Save as my look" });
    const field = dialog.getByRole("textbox", { name: "Name:" });
    await expect(field).toHaveValue("Sunset");
    // No name, or spaces alone, is no name; forty characters are kept, emoji counted as one each.
    await field.fill("   ");
    await expect(dialog.getByRole("button", { name: "Save" })).toBeDisabled();
    await field.fill("🌅".repeat(45));
    await expect(field).toHaveValue("🌅".repeat(40));
    await saveAs(page, "Dawn");
    await expect(myLooks(page).getByRole("button", { name: "Dawn" })).toBeVisible();
    expect(await storedLooks(page)).toEqual(["Dawn, classic"]);

    await page.reload();
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
    await showLooks(page);
    const dawn = myLooks(page).getByRole("button", { name: "Dawn" });
    await expect(dawn).toBeVisible();

    // Edited in the look editor: its Save button then offers to write over it.
    await dawn.click({ button: "right" });
    await page.getByRole("menuitem", { name: "Edit" }).click();
    await page.getByRole("combobox", { name: "Blend:" }).selectOption({ label: "OKLCH" });
    await expect(page.getByRole("button", { name: "Save as my look…" })).toHaveAttribute(
        "aria-haspopup",
        "menu",
    );
    await page.getByRole("button", { name: "Save as my look…" }).click();
    await page.getByRole("menuitem", { name: "Save “Dawn”" }).click();
    await expect.poll(() => storedLooks(page)).toEqual(["Dawn, oklch"]);
    // A look the editor made is saved under a name of its own, as another.
    await page.getByRole("button", { name: "Save as my look…" }).click();
    await page.getByRole("menuitem", { name: "Save as my look…" }).click();
    await saveAs(page, "Dusk");
    await showLooks(page);
    await expect(myLooks(page).getByRole("button")).toHaveText([/Dawn/, /Dusk/]);
    expect(await storedLooks(page)).toEqual(["Dawn, oklch", "Dusk, oklch"]);
});

test("a look saved in one tab shows in the other", async ({ context }) => {
    const [first, second] = [await context.newPage(), await context.newPage()];
    for (const page of [first, second]) {
        await openDesigner(page);
        await showLooks(page);
    }
    await first.getByRole("button", { name: "Ocean", exact: true }).click({ button: "right" });
    await first.getByRole("menuitem", { name: "Save as my look…" }).click();
    await saveAs(first, "Deep sea");
    await expect(myLooks(second).getByRole("button", { name: "Deep sea" })).toBeVisible();
});

test("a look's link applies the look and offers to save it, saving nothing until asked", async ({
    browser,
    baseURL,
}) => {
    const context = await browser.newContext({ baseURL });
    const page = await context.newPage();
    await openDesigner(page, "#look=1.oklab.ff0000_0-0000ff_10000.Red%20to%20blue");
    await expect(note(page)).toHaveText("Look “Red to blue” from the link");
    // The address holds the design, so that a reload shows it, not the look again.
    expect(new URL(page.url()).hash).not.toContain("look=");
    const code = await page.getByRole("textbox", { name: /code for the game/i }).inputValue();
    expect(code).toMatch(/^\$F00/);
    expect(await page.evaluate(() => Object.keys(localStorage))).toEqual([]);
    await page.getByRole("button", { name: "Save to my looks" }).click();
    await expect(page.getByRole("button", { name: "Save to my looks" })).toBeHidden();
    await showLooks(page);
    await expect(myLooks(page).getByRole("button", { name: "Red to blue" })).toBeVisible();
    expect(await storedLooks(page)).toEqual(["Red to blue, oklab"]);
    await context.close();
});

test("storage that refuses is said in the note, and the look stays for the page's life", async ({ page }) => {
    await page.addInitScript(() => {
        Storage.prototype.setItem = () => {
            throw new DOMException("denied", "SecurityError");
        };
    });
    await openDesigner(page);
    await showLooks(page);
    await page.getByRole("button", { name: "Fire", exact: true }).click({ button: "right" });
    await page.getByRole("menuitem", { name: "Save as my look…" }).click();
    await saveAs(page, "Embers");
    await expect(note(page)).toHaveText(
        "The looks could not be saved (the browser's storage is switched off); they stay here until the designer closes",
    );
    await expect(myLooks(page).getByRole("button", { name: "Embers" })).toBeVisible();
    // Applied, it is still there.
    await myLooks(page).getByRole("button", { name: "Embers" }).click();
    await expect(myLooks(page).getByRole("button", { name: "Embers" })).toBeVisible();
});

test("a look renamed by the keyboard alone: Shift+F10, the menu, the dialog, the focus back on it", async ({
    page,
}) => {
    await storeBeforeOpening(page, looksFile(2));
    await openDesigner(page);
    await showLooks(page);
    await myLooks(page).getByRole("button", { name: "Look 2" }).focus();
    await page.keyboard.press("Shift+F10");
    await expect(page.getByRole("menuitem").nth(3)).toHaveText("Rename…");
    for (let k = 0; k < 3; ++k) await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    const field = page.getByRole("dialog", { name: "Rename look" }).getByRole("textbox", { name: "Name:" });
    await expect(field).toBeFocused();
    await expect(field).toHaveValue("Look 2");
    await page.keyboard.type("Sunrise");
    await page.keyboard.press("Enter");
    await expect(myLooks(page).getByRole("button", { name: "Sunrise" })).toBeFocused();
    expect(await storedLooks(page)).toEqual(["Look 1, oklab", "Sunrise, oklab"]);
});

test("my looks' ticks follow the nickname as it is typed", async ({ page }) => {
    await storeBeforeOpening(page, looksFile(1));
    await openDesigner(page);
    await showLooks(page);
    const name = page.getByRole("textbox", { name: "Enter a name" });
    const tile = myLooks(page).getByRole("button", { name: "Look 1" });
    // Its row scrolled into sight: the ticks of tiles out of it are decided when they come into it.
    await tile.focus();
    await name.fill("ab");
    await expect(tile).toHaveAccessibleDescription("fits in 45");
    await name.fill("abcdefghijklmnopqrstuvwxyz");
    await expect(tile).toHaveAccessibleDescription("over 45: Shift+click fits it");
    await name.fill("ab");
    await expect(tile).toHaveAccessibleDescription("fits in 45");
    // Typed while out of sight, decided as it comes back into it.
    await page.locator("#look-tiles").evaluate((grid) => grid.scrollTo({ top: 0, behavior: "instant" }));
    await name.fill("abcdefghijklmnopqrstuvwxyz");
    await tile.focus();
    await expect(tile).toHaveAccessibleDescription("over 45: Shift+click fits it");
});

test("a deleted look comes back where it stood, until the next edit", async ({ page }) => {
    await storeBeforeOpening(page, looksFile(3));
    await openDesigner(page);
    await showLooks(page);
    await myLooks(page).getByRole("button", { name: "Look 2" }).click({ button: "right" });
    await page.getByRole("menuitem", { name: "Delete" }).click();
    await expect(note(page)).toHaveText("“Look 2” deleted");
    await expect(myLooks(page).getByRole("button")).toHaveCount(2);
    expect(await storedLooks(page)).toEqual(["Look 1, oklab", "Look 3, oklab"]);
    await page.getByRole("button", { name: "Bring back" }).click();
    await expect(myLooks(page).getByRole("button")).toHaveText([/Look 1/, /Look 2/, /Look 3/]);
    expect(await storedLooks(page)).toEqual(["Look 1, oklab", "Look 2, oklab", "Look 3, oklab"]);
    await expect(page.getByRole("button", { name: "Bring back" })).toBeHidden();
});

test("the desktop designer's looks file imports and exports byte for byte", async ({ page }) => {
    const desktops = readFileSync(join(__dirname, "../fixtures/my-looks.json"));
    await openDesigner(page);
    await showLooks(page);
    await page.getByRole("button", { name: "Mono", exact: true }).click({ button: "right" });
    const [chooser] = await Promise.all([
        page.waitForEvent("filechooser"),
        page.getByRole("menuitem", { name: "Import looks…" }).click(),
    ]);
    await chooser.setFiles({ name: "my-looks.json", mimeType: "application/json", buffer: desktops });
    await expect(myLooks(page).getByRole("button")).toHaveText([
        /Закат над морем/,
        /夕焼け/,
        /Радуга 🌈 из десяти/,
    ]);
    await myLooks(page).getByRole("button").first().click({ button: "right" });
    const [download] = await Promise.all([
        page.waitForEvent("download"),
        page.getByRole("menuitem", { name: "Export my looks…" }).click(),
    ]);
    expect(readFileSync(await download.path())).toEqual(desktops);
});

test("my looks go out to a file and come back in from it", async ({ page }) => {
    await storeBeforeOpening(page, looksFile(2));
    await openDesigner(page);
    await showLooks(page);
    await page.getByRole("button", { name: "Look 1" }).click({ button: "right" });
    const [download] = await Promise.all([
        page.waitForEvent("download"),
        page.getByRole("menuitem", { name: "Export my looks…" }).click(),
    ]);
    expect(download.suggestedFilename()).toBe("my-looks.json");
    const file = await download.path();
    for (const name of ["Look 1", "Look 2"]) {
        await myLooks(page).getByRole("button", { name }).click({ button: "right" });
        await page.getByRole("menuitem", { name: "Delete" }).click();
    }
    await expect(myLooks(page)).toBeHidden();
    await page.getByRole("button", { name: "Mono", exact: true }).click({ button: "right" });
    const [chooser] = await Promise.all([
        page.waitForEvent("filechooser"),
        page.getByRole("menuitem", { name: "Import looks…" }).click(),
    ]);
    await chooser.setFiles(file);
    await expect(note(page)).toHaveText("Looks imported: 2 added, 0 already kept, 0 not fitting");
    await expect(myLooks(page).getByRole("button")).toHaveText([/Look 1/, /Look 2/]);

    // A file that is no looks file imports nothing.
    await page.getByRole("button", { name: "Mono", exact: true }).click({ button: "right" });
    const [again] = await Promise.all([
        page.waitForEvent("filechooser"),
        page.getByRole("menuitem", { name: "Import looks…" }).click(),
    ]);
    await again.setFiles({ name: "notes.json", mimeType: "application/json", buffer: Buffer.from("[1, 2]") });
    await expect(note(page)).toHaveText("Nothing imported: it is not a looks file");
    await expect(myLooks(page).getByRole("button")).toHaveCount(2);
});

test("a stored value that cannot be read is set aside under a key of its own, and the note says so", async ({
    page,
}) => {
    await storeBeforeOpening(page, "{not a looks file");
    await openDesigner(page);
    const keys = await page.evaluate(() => Object.keys(localStorage));
    expect(keys).toHaveLength(1);
    expect(keys[0]).toMatch(/^zentik\.looks\.unreadable-\d{4}-\d\d-\d\d$/);
    expect(await page.evaluate((key) => localStorage.getItem(key), keys[0])).toBe("{not a looks file");
    await expect(note(page)).toHaveText(
        `The looks file could not be read whole: it was set aside as ${keys[0]}, and the looks that could be read are kept`,
    );
});

test("the tiles scroll within the panel by whole rows: by the keys, the wheel and the bar", async ({
    page,
}) => {
    await storeBeforeOpening(page, looksFile(12)); // 22 tiles: five rows, three below the two shown
    await openDesigner(page);
    await showLooks(page);
    const tiles = page.locator(".look-tiles");
    const bar = page.getByRole("scrollbar", { name: "My looks" });
    const scrolled = () => tiles.evaluate((grid) => grid.scrollTop);
    await page.getByRole("button", { name: "Rainbow", exact: true }).focus();
    await page.keyboard.press("End");
    await expect(myLooks(page).getByRole("button", { name: "Look 12" })).toBeFocused();
    await expect.poll(scrolled).toBe(75);
    await expect(bar).toHaveAttribute("aria-valuenow", "3");
    await page.keyboard.press("PageUp");
    await expect(myLooks(page).getByRole("button", { name: "Look 2" })).toBeFocused();
    await page.keyboard.press("Home");
    await expect.poll(scrolled).toBe(0);

    const box = (await tiles.boundingBox())!;
    await page.mouse.move(box.x + 100, box.y + 20);
    await page.mouse.wheel(0, 40);
    // Settled on a row: the same whole row twice a moment apart.
    let last = -1;
    await expect
        .poll(async () => {
            const [before, now] = [last, (last = await scrolled())];
            return now > 0 && now % 25 === 0 && now === before;
        })
        .toBe(true);

    const track = (await bar.boundingBox())!;
    await page.mouse.move(track.x + 2, track.y + 1);
    await page.mouse.down();
    await expect.poll(scrolled).toBe(0);
    await page.mouse.move(track.x + 2, track.y + track.height - 1, { steps: 4 });
    await page.mouse.up();
    await expect.poll(scrolled).toBe(75);
    await expect(bar).toHaveAttribute("aria-valuenow", "3");
});

test.describe("a finger's", () => {
    test.use({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

    test("my looks show in the looks' rows, named, each with Apply fitted, every target 44 px", async ({
        page,
    }) => {
        await storeBeforeOpening(page, looksFile(3));
        await openDesigner(page);
        await showLooks(page);
        const tile = myLooks(page).getByRole("button", { name: "Look 3" });
        await expect(tile).toHaveText("Look 3");
        const fitted = myLooks(page).getByRole("button", { name: "Apply fitted" }).last();
        // In the column of the ready-made tiles, its "Apply fitted" beside it.
        const ready = (await page.getByRole("button", { name: "Mono", exact: true }).boundingBox())!;
        const [box, fittedBox] = [(await tile.boundingBox())!, (await fitted.boundingBox())!];
        expect([box.x, box.width]).toEqual([ready.x, ready.width]);
        expect(fittedBox.x).toBeGreaterThan(box.x + box.width);
        expect(Math.abs(fittedBox.y - box.y)).toBeLessThan(1);
        expect(Math.min(box.height, fittedBox.height)).toBeGreaterThanOrEqual(44);
        // The panel holds them all: what follows it starts below the last.
        const counter = (await page.locator("#counter").boundingBox())!;
        expect(counter.y).toBeGreaterThanOrEqual(box.y + box.height);
        const code = page.getByRole("textbox", { name: /code for the game/i });
        const before = await code.inputValue();
        await tile.tap();
        await expect(code).not.toHaveValue(before);

        // A long press opens the tile's menu, and applies nothing.
        const applied = await code.inputValue();
        const held = (await myLooks(page).getByRole("button", { name: "Look 1" }).boundingBox())!;
        const session = await page.context().newCDPSession(page);
        const point = { x: held.x + 20, y: held.y + 10 };
        await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
        await expect(page.getByRole("menu")).toBeVisible();
        await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await page.getByRole("menuitem", { name: "Delete" }).tap();
        await expect(myLooks(page).getByRole("button", { name: /^Look \d$/ })).toHaveText([
            "Look 2",
            "Look 3",
        ]);
        await expect(code).toHaveValue(applied);
    });
});
