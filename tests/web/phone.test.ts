// The designer on a phone, by a finger: one column as wide as the screen, every control at least 44
// pixels square, the preview as wide as the page and sharp, and what a tooltip or a context menu says
// within a tap's reach.
import { code, expect, openDesigner, test } from "./fixtures";
import type { Page } from "@playwright/test";

const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
test.use(phone);

const operations = [
    "Reset",
    "Solid fill",
    "Gradient fill",
    "Single symbol",
    "Text style",
    "Special symbols",
    "Looks",
];

async function chooseOperation(page: Page, operation: string): Promise<void> {
    await page.getByRole("combobox", { name: "Choice of operation" }).selectOption({ label: operation });
}

// Every control a finger can reach now, with the size of what a tap on it hits (a check box's whole
// label), in CSS pixels.
async function controlSizes(page: Page): Promise<{ name: string; width: number; height: number }[]> {
    return page.evaluate(() =>
        [...document.querySelectorAll<HTMLElement>("input, select, button, a, [role=option]")]
            .filter((control) => control.offsetParent !== null && control.getBoundingClientRect().width > 0)
            .filter(
                (control) =>
                    !(
                        control instanceof HTMLInputElement &&
                        control.type === "color" &&
                        control.closest(".swatch") === null
                    ),
            )
            .map((control) => {
                const box = (control.closest("label") ?? control).getBoundingClientRect();
                return {
                    name: control.getAttribute("aria-label") ?? control.textContent,
                    width: box.width,
                    height: box.height,
                };
            }),
    );
}

test.describe("the designer on a phone", () => {
    test.beforeEach(async ({ page }) => openDesigner(page));

    test("is one column as wide as the screen, and every control takes a finger", async ({ page }) => {
        for (const operation of operations) {
            await chooseOperation(page, operation);
            expect(
                await page.evaluate(() => document.documentElement.scrollWidth),
                `${operation}: no sideways scrolling`,
            ).toBeLessThanOrEqual(360);
            for (const control of await controlSizes(page)) {
                expect(
                    Math.round(control.width),
                    `${operation}: width of ${control.name}`,
                ).toBeGreaterThanOrEqual(44);
                expect(
                    Math.round(control.height),
                    `${operation}: height of ${control.name}`,
                ).toBeGreaterThanOrEqual(44);
            }
        }
    });

    test("the preview is as wide as the page and drawn at the phone's density", async ({ page }) => {
        const preview = page.getByRole("img", { name: "Nickname preview" });
        const box = (await preview.boundingBox())!;
        expect(box.width).toBeGreaterThan(330);
        // The band the nickname is drawn in has a pixel of its own for each of the screen's.
        const pixels = await preview
            .locator("canvas")
            .evaluate((canvas: HTMLCanvasElement) => [canvas.width, canvas.getBoundingClientRect().width]);
        expect(pixels[0]).toBe(Math.round(pixels[1] * 3));
    });

    test("taps colour, apply a look fitted and put a special symbol in", async ({ page }) => {
        const name = page.getByRole("textbox", { name: "Enter a name" });
        await name.tap();
        await name.fill("Rainbow nickname of thirty");
        await chooseOperation(page, "Looks");
        await page.getByRole("button", { name: "Apply fitted", description: "Rainbow" }).tap();
        await expect(code(page)).toHaveValue("$F51Rain$gbow $4E3nickname $0BBof $77Fthirty");

        await chooseOperation(page, "Special symbols");
        await page.getByRole("option", { name: "£" }).tap();
        await expect(name).toHaveValue("Rainbow nickname of thirty£");

        await page.getByRole("button", { name: "Undo" }).tap();
        await expect(name).toHaveValue("Rainbow nickname of thirty");
        await page.getByRole("button", { name: "Redo" }).tap();
        await expect(name).toHaveValue("Rainbow nickname of thirty£");
    });

    test("held sideways it is still one column, and every control can be reached", async ({ page }) => {
        await page.setViewportSize({ width: 640, height: 360 });
        expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(640);
        await page.getByRole("button", { name: "Copy the code (Ctrl+Shift+C)" }).scrollIntoViewIfNeeded();
        await page.getByRole("button", { name: "Copy the code (Ctrl+Shift+C)" }).tap();
        await expect(page.getByText("Copied")).toBeVisible();
    });

    // The count may take two lines on a phone (the warning does in English), a sign never more than one.
    const signs = [
        { design: "", name: "W".repeat(45), keys: "Control+s", sign: "Saved: " },
        {
            design: "#%24F00a%24F0Fb%2400Fc%240FFd%24FF0e%24F80f%24808g%24088h%24880i%24aaaj",
            name: "",
            keys: "Control+Shift+C",
            sign: "Copied",
        },
    ];
    for (const { design, name, keys, sign } of signs)
        test(`a sign keeps to one line: nothing under it moves, nor does the page widen (${keys})`, async ({
            page,
        }) => {
            if (design) await openDesigner(page, design);
            if (name) await page.getByRole("textbox", { name: "Enter a name" }).fill(name);
            const places = () =>
                Promise.all(
                    [code(page), page.getByRole("button", { name: "Undo" })].map((control) =>
                        control.boundingBox(),
                    ),
                );
            const before = await places();
            await page.keyboard.press(keys);
            await expect(page.locator("#counter")).toContainText(sign);
            expect(await places()).toEqual(before);
            expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(360);
        });

    test("a tap on the disabled Fit in 45 shows why, and the readability line names the letters Brighten would take", async ({
        page,
    }) => {
        await openDesigner(page, `#%24w%2400F${"W".repeat(44)}`); // dark, and over 45 by its text and style alone
        await expect(
            page.getByText(`44 letters are hard to read on the panel: ${"W".repeat(44)}`),
        ).toBeVisible();
        const reason = page.getByText("Cannot fit: the text and its styles alone are over 45 characters");
        await expect(reason).toBeHidden();
        // Forced: Playwright would wait for the button to be enabled, as a finger does not.
        await page.getByRole("button", { name: "Fit in 45" }).tap({ force: true });
        await expect(reason).toBeVisible();
        await expect(code(page)).toHaveValue(`$w$00F${"W".repeat(44)}`);
        expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(360);
    });
});

// A phone has no Ctrl+Shift+V and offers no Paste in the read-only code field: its own button loads a
// code, from the clipboard where the browser lets the page read it, otherwise from a field to paste into.
test.describe("loading a code on a phone", () => {
    const loadButton = (page: Page) => page.getByRole("button", { name: "Paste nickname code" });

    test("the button loads the clipboard's code at once, and the notes name it", async ({ page }) => {
        await openDesigner(page);
        await expect(page.locator("#page-line")).toContainText(
            "The “Paste nickname code” button loads a code from the clipboard.",
        );
        await page.evaluate(() => navigator.clipboard.writeText("$o$mab$l$F00cd"));
        await loadButton(page).tap();
        await expect(code(page)).toHaveValue("$oab$F00cd");
        await expect(page.getByRole("status")).toHaveText("Styles after the 1st symbol left out");

        // A code pasted into the name as text is told of the button, not of a key the phone lacks.
        await page.evaluate(() => navigator.clipboard.writeText("$F00Red"));
        const name = page.getByRole("textbox", { name: "Enter a name" });
        await name.fill("");
        await name.press("Control+V");
        await expect(name).toHaveValue("$F00Red");
        await expect(page.getByRole("status")).toHaveText(
            "Looks like a nickname code: the “Paste nickname code” button loads it",
        );
    });

    test.describe("where the browser keeps the clipboard from the page", () => {
        test.use({ permissions: ["clipboard-write"] });

        test("a field opens, takes a paste or a typed code, and gives the focus back", async ({ page }) => {
            await openDesigner(page);
            const field = page
                .getByRole("dialog", { name: "Paste the nickname code here" })
                .getByRole("textbox", { name: "Paste the nickname code here" });
            await loadButton(page).tap();
            await expect(field).toBeFocused();
            await page.evaluate(() => navigator.clipboard.writeText("$F0Red"));
            await page.keyboard.press("Control+V");
            await expect(code(page)).toHaveValue("$F00Red");
            await expect(page.getByRole("status")).toHaveText("Short colour padded with zeros");
            await expect(page.getByRole("dialog")).toHaveCount(0);
            await expect(loadButton(page)).toBeFocused();

            await loadButton(page).tap();
            await field.fill("$00FBlue");
            await page.getByRole("button", { name: "Load", exact: true }).tap();
            await expect(code(page)).toHaveValue("$00FBlue");
            await expect(page.getByRole("dialog")).toHaveCount(0);

            // Escape closes it, nothing loaded.
            await loadButton(page).tap();
            await field.fill("$F00Gone");
            await page.keyboard.press("Escape");
            await expect(page.getByRole("dialog")).toHaveCount(0);
            await expect(loadButton(page)).toBeFocused();
            await expect(code(page)).toHaveValue("$00FBlue");
        });
    });
});

// The looks in the languages whose names and "Apply fitted" are long, upright and sideways: each name
// whole on one line, never under its tick, each caption whole, nothing wider than the screen.
for (const language of ["de", "uk"])
    for (const width of [360, 640])
        test(`the looks in ${language} at ${width} pixels show every name and caption whole`, async ({
            browser,
            baseURL,
        }) => {
            const context = await browser.newContext({
                ...phone,
                baseURL,
                locale: language,
                viewport: { width, height: 640 },
            });
            const page = await context.newPage();
            await openDesigner(page);
            await page.getByRole("textbox").first().fill("ab"); // every look fits it: every tile has its tick
            await page
                .getByRole("combobox")
                .first()
                .selectOption({ index: operations.indexOf("Looks") });
            const problems = await page.evaluate((width) => {
                const found: string[] = [];
                for (const tile of document.querySelectorAll<HTMLElement>(".look-tile")) {
                    const name = tile.querySelector<HTMLElement>(".look-name")!;
                    const text = name.textContent;
                    const box = name.getBoundingClientRect(),
                        tick = tile.querySelector(".tick")!.getBoundingClientRect(),
                        outer = tile.getBoundingClientRect();
                    const range = document.createRange();
                    range.selectNodeContents(name);
                    if (range.getClientRects().length !== 1) found.push(`${text} takes more than one line`);
                    if (name.scrollWidth > name.clientWidth) found.push(`${text} is cut`);
                    if (tick.width === 0) found.push(`${text} has no tick`);
                    if (box.right > tick.left) found.push(`${text} runs under its tick`);
                    if (box.left < outer.left || outer.right > width)
                        found.push(`${text} runs past its tile or the screen`);
                }
                for (const button of document.querySelectorAll<HTMLElement>(".apply-fitted")) {
                    if (
                        button.scrollWidth > button.clientWidth + 1 ||
                        button.scrollHeight > button.clientHeight + 1
                    )
                        found.push(`"${button.textContent}" cuts its caption`);
                    if (button.getBoundingClientRect().right > width)
                        found.push(`"${button.textContent}" runs past the screen`);
                }
                if (document.documentElement.scrollWidth > width) found.push("the page scrolls sideways");
                return found;
            }, width);
            expect(problems).toEqual([]);
            await context.close();
        });

// On a slow line the first paint already has the phone's layout, the picture scaled to the column as it
// stays, and a quiet sign over it says that the page is loading until the design shows.
test("on a slow line the phone's layout is the first painted, with a sign that the page loads", async ({
    browser,
    baseURL,
}) => {
    const context = await browser.newContext({ ...phone, baseURL });
    const page = await context.newPage();
    const line = await context.newCDPSession(page);
    await line.send("Network.enable");
    await line.send("Network.emulateNetworkConditions", {
        offline: false,
        latency: 150,
        downloadThroughput: 200_000,
        uploadThroughput: 100_000,
    });
    // The model is held back, so that the page stays loading for as long as the test looks.
    let release = () => {};
    const held = new Promise<void>((done) => (release = done));
    await page.route("**/designer_model.wasm", async (route) => {
        await held;
        await route.continue();
    });
    // How far the picture's profile panel (360 x 172 from 20, 132 of its 400 x 400) stands from the
    // preview's edges, and the page's width.
    const layout = () =>
        page.evaluate(() => {
            const preview = document.getElementById("preview")!.getBoundingClientRect();
            const picture = document.querySelector(".preview-picture")!.getBoundingClientRect();
            const scale = picture.width / 400;
            const offsets = [
                picture.left + 20 * scale - preview.left,
                picture.top + 132 * scale - preview.top,
                preview.right - (picture.left + 380 * scale),
                preview.bottom - (picture.top + 304 * scale),
            ];
            return {
                panel: offsets.map((offset) => Math.round(offset) || 0),
                width: document.documentElement.scrollWidth,
            };
        });
    const phoneLayout = { panel: [0, 0, 0, 0], width: 360 };
    await page.goto("designer.html", { waitUntil: "commit" });
    await expect
        .poll(() => page.evaluate(() => performance.getEntriesByType("paint").length))
        .toBeGreaterThan(0);
    expect(await layout()).toEqual(phoneLayout);
    const sign = page.locator("#loading");
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "true");
    await expect(sign).toBeVisible();
    await expect(sign).toHaveText("Loading…"); // in words once the page's script runs
    await page.emulateMedia({ reducedMotion: "reduce" });
    expect(await sign.evaluate((element) => getComputedStyle(element, "::before").animationName)).toBe(
        "none",
    );

    release();
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
    await expect(sign).toBeHidden();
    expect(await layout()).toEqual(phoneLayout);
    await context.close();
});
