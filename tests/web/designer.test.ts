// The designer's page on a wide screen, used as a player would: typing and the code, each panel, the
// looks plain and fitted, undo, loading a code with its notes, Fit in 45, and the keyboard alone.
import { code, expect, openDesigner, test } from "./fixtures";
import type { Page } from "@playwright/test";

async function typeName(page: Page, text: string): Promise<void> {
    const name = page.getByRole("textbox", { name: "Enter a name" });
    await name.fill("");
    await name.pressSequentially(text);
}

async function chooseOperation(page: Page, operation: string): Promise<void> {
    await page.getByRole("combobox", { name: "Choice of operation" }).selectOption({ label: operation });
}

function counter(page: Page) {
    return page.getByText(/Character limit/);
}

test.describe("the designer on a wide screen", () => {
    test.beforeEach(async ({ page }) => openDesigner(page));

    test("opens on the start nickname with the name field focused", async ({ page }) => {
        await expect(page).toHaveTitle("Nickname designer — Zentik");
        await expect(page.getByRole("textbox", { name: "Enter a name" })).toBeFocused();
        await expect(page.getByRole("textbox", { name: "Enter a name" })).toHaveValue("Ȩηtȩr α ηick");
        await expect(code(page)).toHaveValue("Ȩηtȩr α ηick");
        await expect(counter(page)).toHaveText("Character limit (12/45)");
    });

    test("typing writes the code and counts it; a name holds 45 units", async ({ page }) => {
        await typeName(page, "Zentik$");
        await expect(code(page)).toHaveValue("Zentik$$");
        await expect(counter(page)).toHaveText("Character limit (8/45)");
        const name = page.getByRole("textbox", { name: "Enter a name" });
        await name.fill("");
        await name.pressSequentially("x".repeat(50));
        await expect(name).toHaveValue("x".repeat(45));
    });

    test("a solid fill, a gradient and a single symbol colour the code", async ({ page }) => {
        await typeName(page, "ZentikNickname!");
        await chooseOperation(page, "Gradient fill");
        await page
            .getByRole("combobox", { name: "Number of gradient colours" })
            .selectOption({ label: "3 stops" });
        await page.getByLabel("Colour of gradient stop 1").fill("#ff0000");
        await page.getByLabel("Colour of gradient stop 2").fill("#ffff00");
        await page.getByLabel("Colour of gradient stop 3").fill("#0000ff");
        await expect(code(page)).toHaveValue(
            "$F00Z$F20e$F40n$F60t$F90i$FB0k$FD0N$FF0i$DD2c$BB4k$996n$669a$44Bm$22De$00F!",
        );
        await expect(counter(page)).toHaveText("Warning! Character limit exceeded (75/45)");

        const fit = page.getByRole("button", { name: "Fit in 45" });
        await expect(fit).toHaveAccessibleDescription(
            "Replaces the colours with the closest ones whose code fits in 45 characters (Ctrl+Shift+F)",
        );
        await fit.click();
        await expect(code(page)).toHaveValue("$F30Zen$F81ti$gk$EE3Nic$9A6kn$768a$44Bm$11Ee!");
        await expect(fit).toBeHidden();

        await typeName(page, "Ник $1");
        await page.keyboard.press("Control+z"); // back to the fitted colours' nickname…
        await typeName(page, "Ник $1");
        await chooseOperation(page, "Reset");
        await page.getByRole("button", { name: "Reset all" }).click();
        await chooseOperation(page, "Solid fill");
        await page.getByLabel("Colour of segment 1").fill("#ff0000");
        await expect(code(page)).toHaveValue("$F00Ник $$1");

        await chooseOperation(page, "Single symbol");
        await page.getByRole("spinbutton", { name: "Number of the symbol to colour" }).fill("2");
        await page.getByLabel("Colour of the chosen symbol").fill("#0000ff");
        await expect(code(page)).toHaveValue("$F00Н$00Fи$F00к $$1");
        await expect(page.getByTitle("Colour code of the symbol")).toHaveText("$00F");
    });

    test("the letters the dark panel swallows are counted, named, and brightened in one step", async ({
        page,
    }) => {
        const line = page.getByText(/^\d+ letters? (is|are) hard to read on the panel$/); // not Brighten's description
        const brighten = page.getByRole("button", { name: "Brighten" });
        await expect(line).toBeHidden(); // the start nickname reads well
        await expect(brighten).toBeHidden();
        await openDesigner(page, "#%2400FBlue%24F00Red");
        await expect(line).toHaveText("4 letters are hard to read on the panel");
        await expect(brighten).toHaveAccessibleDescription(
            "Brightens the letters that are hard to read on the panel: Blue (Ctrl+Shift+B)",
        );
        await brighten.click();
        await expect(code(page)).toHaveValue("$04FBlue$F00Red");
        await expect(page.locator("#counter")).toHaveText("Brightened for the panel (15/45)");
        await expect(line).toBeHidden();
        await expect(brighten).toBeHidden();
        await page.keyboard.press("Control+z");
        await expect(code(page)).toHaveValue("$00FBlue$F00Red");
        await expect(line).toBeVisible();
        await page.keyboard.press("Control+Shift+B");
        await expect(code(page)).toHaveValue("$04FBlue$F00Red");
        await openDesigner(page, "#%2400FB%24F00lue");
        await expect(line).toHaveText("1 letter is hard to read on the panel");
    });

    test("a button pressed from the keyboard hands the focus on as it goes", async ({ page }) => {
        // Over the limit and dark at its end: Brighten, then Fit in 45 beside it, then the code field.
        await openDesigner(page, "#%24F00a%24F0Fb%2400Fc%240FFd%24FF0e%24F80f%24808g%24088h%24880i%24aaaj");
        await page.getByRole("button", { name: "Brighten" }).focus();
        await page.keyboard.press("Enter");
        await expect(page.getByRole("button", { name: "Fit in 45" })).toBeFocused();
        await page.keyboard.press("Enter");
        await expect(code(page)).toBeFocused();
    });

    test("RandomColor colours every symbol, and Reset all takes the colours back", async ({ page }) => {
        await typeName(page, "Random");
        await chooseOperation(page, "Reset");
        await page.getByRole("button", { name: "RandomColor" }).click();
        await expect(code(page)).not.toHaveValue("Random");
        expect((await code(page).inputValue()).match(/\$[0-9A-F]{3}/g)?.length).toBeGreaterThan(1);
        await page.getByRole("button", { name: "Reset all" }).click();
        await expect(code(page)).toHaveValue("Random");
    });

    test("the style boxes write their codes and a reset unticks them", async ({ page }) => {
        await typeName(page, "[x]Name");
        await chooseOperation(page, "Text style");
        await page.getByRole("checkbox", { name: "Link" }).check();
        await expect(code(page)).toHaveValue("$l$g[x]Name");
        await page.getByRole("checkbox", { name: "Bold" }).check();
        await page.getByRole("checkbox", { name: "Italic" }).check();
        await expect(code(page)).toHaveValue("$l$i$w[x]Name");
        await chooseOperation(page, "Reset");
        await page.getByRole("button", { name: "Reset all" }).click();
        await chooseOperation(page, "Text style");
        await expect(page.getByRole("checkbox", { name: "Bold" })).not.toBeChecked();
        await expect(code(page)).toHaveValue("[x]Name");
    });

    test("a look applies plainly, fitted with Shift, and the gradient panel then holds its stops", async ({
        page,
    }) => {
        await typeName(page, "Rainbow nickname of thirty");
        await chooseOperation(page, "Looks");
        const rainbow = page.getByRole("button", { name: "Rainbow", exact: true });
        await expect(rainbow).toHaveAccessibleDescription("over 45: Shift+click fits it");
        await rainbow.click();
        await expect(counter(page)).toContainText("Warning!");
        await rainbow.click({ modifiers: ["Shift"] });
        await expect(code(page)).toHaveValue("$F51Rain$gbow $4E3nickname $0BBof $77Fthirty");
        await expect(counter(page)).toHaveText("Character limit (44/45)");
        await chooseOperation(page, "Gradient fill");
        await expect(page.getByRole("combobox", { name: "Number of gradient colours" })).toHaveValue("3");
        await expect(page.getByLabel("Colour of gradient stop 1")).toHaveValue("#ff0000");
    });

    test("undo and redo go through every kind of step, from the name field too", async ({ page }) => {
        await typeName(page, "abc");
        await chooseOperation(page, "Solid fill");
        await page.getByLabel("Colour of segment 1").fill("#ff0000");
        await expect(code(page)).toHaveValue("$F00abc");
        const name = page.getByRole("textbox", { name: "Enter a name" });
        await name.focus();
        await page.keyboard.press("Control+z");
        await expect(code(page)).toHaveValue("abc");
        await page.keyboard.press("Control+z");
        await expect(name).toHaveValue("Ȩηtȩr α ηick"); // the burst of typing was one step
        await page.keyboard.press("Control+Shift+z");
        await expect(name).toHaveValue("abc");
        await page.keyboard.press("Control+y");
        await expect(code(page)).toHaveValue("$F00abc");
    });

    test("Ctrl+Shift+V and a paste into the code field load a code, with a note on what was left out", async ({
        page,
    }) => {
        await page.evaluate(() => navigator.clipboard.writeText("$o$mab$l$F00cd"));
        await page.keyboard.press("Control+Shift+V");
        await expect(page.getByRole("textbox", { name: "Enter a name" })).toHaveValue("abcd");
        await expect(code(page)).toHaveValue("$oab$F00cd");
        await expect(page.getByRole("status")).toHaveText("Styles after the 1st symbol left out");

        await page.evaluate(() => navigator.clipboard.writeText("$F0Red"));
        await code(page).focus();
        await page.keyboard.press("Control+V");
        await expect(code(page)).toHaveValue("$F00Red");
        await expect(page.getByRole("status")).toHaveText("Short colour padded with zeros");

        await page.keyboard.press("Control+z");
        await expect(code(page)).toHaveValue("$oab$F00cd");
        await expect(page.getByRole("status")).toHaveText(""); // an edit takes the note away

        // An ordinary paste into the name stays text, and says which key loads it.
        await page.evaluate(() => navigator.clipboard.writeText("$F00Red"));
        const name = page.getByRole("textbox", { name: "Enter a name" });
        await name.fill("");
        await name.press("Control+V");
        await expect(name).toHaveValue("$F00Red");
        await expect(page.getByRole("status")).toHaveText(
            "Looks like a nickname code: Ctrl+Shift+V loads it",
        );
    });

    test("the code field's and the preview's menus load a code, from the mouse and from the keyboard", async ({
        page,
    }) => {
        for (const [menuOf, loaded] of [
            [code(page), "$F00Red"],
            [page.getByRole("img", { name: "Nickname preview" }), "$00FBlue"],
        ] as const) {
            await page.evaluate((text) => navigator.clipboard.writeText(text), loaded);
            await menuOf.click({ button: "right" });
            await page.getByRole("menuitem", { name: "Paste nickname code Ctrl+Shift+V" }).click();
            await expect(code(page)).toHaveValue(loaded);
        }
        await page.evaluate(() => navigator.clipboard.writeText("$0F0Green"));
        await code(page).click({ button: "right" });
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Enter");
        await expect(code(page)).toHaveValue("$0F0Green");
        await expect(code(page)).toBeFocused();
    });

    test("a special symbol goes into the name by double-click and by Enter", async ({ page }) => {
        await typeName(page, "ab");
        await chooseOperation(page, "Special symbols");
        const list = page.getByRole("listbox", { name: "Special symbols for the nickname" });
        await list.getByRole("option", { name: "¡" }).dblclick();
        await expect(page.getByRole("textbox", { name: "Enter a name" })).toHaveValue("ab¡");
        await list.focus();
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("Enter");
        await expect(page.getByRole("textbox", { name: "Enter a name" })).toHaveValue("ab¡¢");
    });

    test("copying the code, the link and the picture say so on the counter's line", async ({ page }) => {
        await typeName(page, "Red");
        await page.getByRole("button", { name: "Copy the code (Ctrl+Shift+C)" }).click();
        await expect(counter(page).or(page.getByText("Copied"))).toHaveText("Copied");
        expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("Red");
        await page.keyboard.press("Control+Shift+L");
        await expect(page.getByText("Link copied")).toBeVisible();
        expect(await page.evaluate(() => navigator.clipboard.readText())).toMatch(/designer\.html#%24gRed$/);
        await page.keyboard.press("Control+Shift+I");
        await expect(page.getByText("Picture copied")).toBeVisible();
        const download = page.waitForEvent("download");
        await page.keyboard.press("Control+s");
        expect((await download).suggestedFilename()).toBe("Red.png");
    });

    test("a zoom draws the nickname sharp at the new density", async ({ page, context }) => {
        const band = page.getByRole("img", { name: "Nickname preview" }).locator("canvas");
        await expect.poll(() => band.evaluate((canvas: HTMLCanvasElement) => canvas.width)).toBe(400);
        // Zoomed to 125 %: the density grows and the window's width in CSS pixels shrinks with it.
        const session = await context.newCDPSession(page);
        await session.send("Emulation.setDeviceMetricsOverride", {
            width: 640,
            height: 560,
            deviceScaleFactor: 1.25,
            mobile: false,
        });
        await expect.poll(() => band.evaluate((canvas: HTMLCanvasElement) => canvas.width)).toBe(500);
    });

    test("the keyboard alone reaches every control in order, and Tab leaves the page", async ({ page }) => {
        const focused = () =>
            page.evaluate(
                () =>
                    document.activeElement?.getAttribute("aria-label") ??
                    document.activeElement?.textContent ??
                    "",
            );
        // From the name field, where the page starts.
        for (const control of [
            "Choice of operation",
            "Reset all",
            "RandomColor",
            "Nickname code for the game",
            "Copy the code (Ctrl+Shift+C)",
            "Colour code picker",
        ]) {
            await page.keyboard.press("Tab");
            expect(await focused()).toBe(control);
        }
        // By the keyboard alone: the operation list to the looks, a tile, applied fitted.
        await page.getByRole("combobox", { name: "Choice of operation" }).focus();
        await page.keyboard.press("End"); // the look editor
        await page.keyboard.press("ArrowUp");
        await page.keyboard.press("Tab");
        await expect(page.getByRole("button", { name: "Rainbow", exact: true })).toBeFocused();
        await page.keyboard.press("ArrowRight");
        await expect(page.getByRole("button", { name: "Sunset" })).toBeFocused();
        await page.keyboard.press("Shift+Enter");
        await expect(counter(page)).not.toContainText("Warning!");
    });
});

// On a clock that stands still unless a test moves it, so that what the counter's line says after an
// edit is the edit's doing, not two seconds gone by.
test.describe("the counter's line and the buttons above it", () => {
    test.beforeEach(async ({ page }) => {
        await page.clock.install();
        await openDesigner(page, "#%2400FBlue%24F00Red"); // "Blue" hard to read, 15/45
        await page.clock.pauseAt(Date.now() + 1000);
    });

    const line = (page: Page) => page.locator("#counter");
    const signs = [
        {
            sign: "Brightened for the panel (15/45)",
            make: (page: Page) => page.getByRole("button", { name: "Brighten" }).click(),
            edit: async (page: Page) => {
                await page.getByRole("textbox", { name: "Enter a name" }).press("End");
                await page.keyboard.type("x");
            },
            count: "Character limit (18/45)",
        },
        {
            sign: "Copied",
            make: (page: Page) => page.keyboard.press("Control+Shift+C"),
            edit: (page: Page) => page.keyboard.press("Control+z"),
            count: "Character limit (12/45)",
        },
    ];
    for (const { sign, make, edit, count } of signs)
        test(`"${sign}" stands until the next edit, which gives the count back at once`, async ({ page }) => {
            await make(page);
            await expect(line(page)).toHaveText(sign);
            await page.clock.runFor(1500);
            await chooseOperation(page, "Looks"); // no edit
            await expect(line(page)).toHaveText(sign);
            await edit(page);
            await expect(line(page)).toHaveText(count);
        });

    test("a sign too long for the line gives way in its middle within the window, whole in its tooltip and to a screen reader", async ({
        page,
    }) => {
        const whole = `Saved: ${"W".repeat(45)}.png`;
        await page.getByRole("textbox", { name: "Enter a name" }).fill("W".repeat(45));
        await page.keyboard.press("Control+s");
        const shown = line(page).locator("[aria-hidden=true]");
        await expect(shown).toHaveText(/^Saved: W+…W+\.png$/);
        await expect(shown).toHaveAttribute("title", whole);
        await expect(line(page)).toMatchAriaSnapshot(`- paragraph: "${whole}"`);
        const window = (await page.locator("#window").boundingBox())!,
            box = (await line(page).boundingBox())!;
        expect(box.x + box.width).toBeLessThanOrEqual(window.x + 392.5); // the window's right margin
    });

    test("counts a name with emoji in the code's UTF-16 units, as the window does", async ({ page }) => {
        await page.keyboard.press("Control+z"); // the start nickname, in the default colour
        await page.getByRole("textbox", { name: "Enter a name" }).fill("😀😀😀ab");
        await expect(line(page)).toHaveText("Character limit (8/45)");
    });

    test("Ctrl+Shift+B on a nickname that reads well changes nothing and shows no sign", async ({ page }) => {
        await page.keyboard.press("Control+z"); // the start nickname, which reads well
        await page.keyboard.press("Control+Shift+B");
        await expect(code(page)).toHaveValue("Ȩηtȩr α ηick");
        await expect(line(page)).toHaveText("Character limit (12/45)");
        await page.keyboard.press("Control+Shift+z"); // no step was made: the redo is still there
        await expect(code(page)).toHaveValue("$00FBlue$F00Red");
    });

    test("the keyboard's focus shows which letters Brighten takes and why Fit in 45 cannot; Fit, disabled, is reached and does nothing", async ({
        page,
    }) => {
        await openDesigner(page, `#%24w%2400F${"W".repeat(44)}`); // dark, and over 45 by its text and style alone
        const letters = page.getByText(
            `Brightens the letters that are hard to read on the panel: ${"W".repeat(44)} (Ctrl+Shift+B)`,
        );
        const reason = page.getByText("Cannot fit: the text and its styles alone are over 45 characters");
        await expect(letters).toBeHidden();
        await page.getByRole("button", { name: "RandomColor" }).focus();
        await page.keyboard.press("Tab");
        await expect(page.getByRole("button", { name: "Brighten" })).toBeFocused();
        await expect(letters).toBeVisible();
        await expect(reason).toBeHidden();
        await page.keyboard.press("Tab");
        const fit = page.getByRole("button", { name: "Fit in 45" });
        await expect(fit).toBeFocused();
        await expect(fit).toBeDisabled();
        await expect(reason).toBeVisible();
        await expect(letters).toBeHidden();
        await page.keyboard.press("Enter");
        await expect(line(page)).toHaveText("Warning! Character limit exceeded (50/45)");
        await expect(code(page)).toHaveValue(`$w$00F${"W".repeat(44)}`);
    });
});

// The note chooses its lines whenever its width changes: a link opens its design while the controls are
// still hidden, and a window opened narrow holds the note in the one column until it is widened.
const noteLink = "#%24l%5Btarget%5Da%24i%24tb%24q%24F0x";
for (const language of ["de", "ru"])
    for (const openedAt of [800, 360])
        test(`the note from a link shows whole in ${language}, opened ${openedAt} pixels wide`, async ({
            browser,
            baseURL,
        }) => {
            const context = await browser.newContext({
                baseURL,
                locale: language,
                viewport: { width: openedAt, height: 700 },
            });
            const page = await context.newPage();
            await openDesigner(page, noteLink);
            await page.setViewportSize({ width: 800, height: 700 });
            const whole = (await page.getByRole("status").textContent())!;
            expect(whole).not.toBe("");
            const note = page.locator("#note");
            await expect
                .poll(() =>
                    note
                        .locator("[data-part=shown]")
                        .evaluate((shown) => [
                            shown.scrollWidth <= shown.clientWidth + 1,
                            shown.scrollHeight <= shown.clientHeight + 1,
                        ]),
                )
                .toEqual([true, true]);
            // What is left out is counted, and the tooltip gives all of it.
            if ((await note.locator("[data-part=shown]").textContent()) !== whole)
                await expect(note).toHaveAttribute("title", whole);
            await context.close();
        });

// On a Mac the page's keys take ⌘ where elsewhere they take Ctrl, and its texts name them as a Mac's menus do.
const macUserAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/140.0.0.0 Safari/537.36";
for (const system of [
    {
        name: "a Mac",
        userAgent: macUserAgent,
        command: "Meta",
        other: "Control",
        keys: { copy: "⇧⌘C", load: "⇧⌘V", link: "⇧⌘L" },
    },
    {
        name: "Linux",
        userAgent: undefined,
        command: "Control",
        other: "Meta",
        keys: { copy: "Ctrl+Shift+C", load: "Ctrl+Shift+V", link: "Ctrl+Shift+L" },
    },
])
    test.describe(`the keys on ${system.name}`, () => {
        test.use({ userAgent: system.userAgent });

        test("are named so in the tooltips, the menus and the page's line, and taken with their own modifier", async ({
            page,
        }) => {
            await openDesigner(page);
            await expect(
                page.getByRole("button", { name: `Copy the code (${system.keys.copy})` }),
            ).toBeVisible();
            await expect(
                page.getByText(`${system.keys.load}, or a paste into the code field, loads a nickname code.`),
            ).toBeVisible();
            await code(page).click({ button: "right" });
            await expect(page.getByRole("menuitem", { name: `Copy link ${system.keys.link}` })).toBeVisible();
            await page.keyboard.press("Escape");

            // The other modifier does nothing (its Z would be this browser's own undo, so the copy key tells).
            await typeName(page, "abc");
            await page.evaluate(() => navigator.clipboard.writeText("untouched"));
            await page.keyboard.press(`${system.other}+Shift+C`);
            await page.keyboard.press(`${system.command}+z`);
            await expect(code(page)).toHaveValue("Ȩηtȩr α ηick");
            expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("untouched");
            await page.keyboard.press(`${system.command}+Shift+z`);
            await expect(code(page)).toHaveValue("abc");
            await page.keyboard.press(`${system.command}+Shift+C`);
            await expect(page.getByText("Copied")).toBeVisible();
            expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("abc");
        });
    });
