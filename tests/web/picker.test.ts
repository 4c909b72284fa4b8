// The picker's page: the browser's colour input gives the code the designer writes, the link opens and
// closes the card of the formatting codes, and the keyboard reaches all of it in the window's order.
import { expect, test } from "./fixtures";

test.beforeEach(async ({ page }) => {
    await page.goto("picker.html");
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
});

test('a colour gives its three-digit code; the field starts at "code" and takes typing', async ({ page }) => {
    const codeField = page.getByRole("textbox", { name: "Colour code" });
    await expect(page).toHaveTitle("Colour code picker — Zentik");
    await expect(codeField).toHaveValue("code");
    await expect(codeField).toBeFocused();
    const cases: [string, string][] = [
        ["#ffffff", "$FFF"],
        ["#fcc323", "$FB2"],
        ["#ffaadd", "$FAD"],
        ["#fabe28", "$FB2"],
        ["#000000", "$000"],
    ];
    // The button opens the browser's own colour input, whose picker is the system's: the player's choice
    // arrives as the input's new value.
    const colorInput = page.locator("input[type=color]");
    await expect(colorInput).toHaveValue("#000000"); // where the first opening starts
    for (const [color, code] of cases) {
        await colorInput.fill(color, { force: true });
        await expect(codeField, color).toHaveValue(code);
    }
    await codeField.fill("my own");
    await expect(codeField).toHaveValue("my own");
});

test("the link opens and closes the card, which keeps the controls where they were", async ({ page }) => {
    const link = page.getByRole("button", { name: "More ZT functions >>" });
    const window = page.locator("#window");
    const before = await page.getByRole("button", { name: "Colour", exact: true }).boundingBox();
    await expect(link).toHaveAttribute("aria-expanded", "false");
    await link.click();
    await expect(link).toHaveAttribute("aria-expanded", "true");
    expect((await window.boundingBox())!.height).toBe(300);
    await expect(page.getByRole("list", { name: "Formatting codes" })).toBeVisible();
    await link.press("Enter");
    expect((await window.boundingBox())!.height).toBe(82);
    await expect(page.getByRole("list", { name: "Formatting codes" })).toBeHidden();
    expect(await page.getByRole("button", { name: "Colour", exact: true }).boundingBox()).toEqual(before);
});

test("Tab goes from the field to the button and the link, then out to the page", async ({ page }) => {
    await page.keyboard.press("Tab");
    await expect(page.getByRole("button", { name: "Colour", exact: true })).toBeFocused();
    await page.keyboard.press("Tab");
    await expect(page.getByRole("button", { name: "More ZT functions >>" })).toBeFocused();
    await page.keyboard.press("Tab");
    await expect(page.getByRole("link", { name: "Nickname designer" })).toBeFocused();
});

// The card's lines are text in the page's language, also in one its pictures were never drawn in: a
// screen reader reads them as a list, and they select and copy as the card shows them.
const cardCodes = ["$i", "$L", "$s", "$w", "$n", "$m", "$g", "$o", "$z", "$t", "$$"];
const cards = [
    {
        locale: "en-GB",
        link: "More ZT functions >>",
        name: "Formatting codes",
        first: "$i: italic",
        last: "$$: write a dollar sign",
    },
    {
        locale: "ru-RU",
        link: "Дополнительные функции ZT >>",
        name: "Коды оформления",
        first: "$i: курсив",
        last: "$$: написать знак доллара",
    },
    {
        locale: "de-DE",
        link: "Weitere ZT-Funktionen >>",
        name: "Formatierungscodes",
        first: "$i: kursiv",
        last: "$$: ein Dollarzeichen schreiben",
    },
];
for (const card of cards)
    test.describe(card.locale, () => {
        test.use({ locale: card.locale });
        test("the card's codes are text a screen reader reads and a player copies", async ({ page }) => {
            await page.getByRole("button", { name: card.link }).click();
            const lines = page.getByRole("list", { name: card.name }).getByRole("listitem");
            expect((await lines.allTextContents()).map((line) => line.split(/\s*:/)[0])).toEqual(cardCodes);
            await expect(lines.first()).toHaveText(card.first);
            await expect(lines.last()).toHaveText(card.last);
            const [from, to] = [(await lines.first().boundingBox())!, (await lines.last().boundingBox())!];
            await page.mouse.move(from.x + 1, from.y + from.height / 2);
            await page.mouse.down();
            await page.mouse.move(to.x + to.width - 1, to.y + to.height / 2, { steps: 5 });
            await page.mouse.up();
            await page.keyboard.press("Control+C");
            const copied = (await page.evaluate(() => navigator.clipboard.readText()))
                .split(/\n+/)
                .map((line) => line.trim());
            expect(copied).toEqual(await lines.allTextContents());
        });
    });

test("the card's lines stand whole on it in every language", async ({ browser, baseURL }) => {
    for (const locale of ["en", "ru", "uk", "de", "fr", "pl", "cs", "es", "pt-BR"]) {
        const context = await browser.newContext({ baseURL, locale });
        const page = await context.newPage();
        await page.goto("picker.html");
        await page.getByRole("button", { expanded: false }).click(); // the link to the card, in its language
        // Where the window's picture draws the card's right edge, 218 of its 225 pixels from the left.
        const lines = page.getByRole("list").getByRole("listitem");
        await expect(lines).toHaveCount(11);
        const overflowing = await lines.evaluateAll((items) => {
            const card = document.getElementById("card")!.getBoundingClientRect();
            return items
                .filter((line) => {
                    const text = document.createRange();
                    text.selectNodeContents(line);
                    return text.getBoundingClientRect().right > card.left + (card.width * 218) / 225;
                })
                .map((line) => line.textContent);
        });
        expect(overflowing, locale).toEqual([]);
        await context.close();
    }
});

test.describe("in Russian", () => {
    test.use({ locale: "ru-RU" });
    test("the texts are Russian", async ({ page }) => {
        await expect(page.getByRole("button", { name: "Цвет" })).toBeVisible();
        await expect(page.getByRole("textbox", { name: "Код цвета" })).toHaveValue("код");
    });
});

test.describe("on a phone", () => {
    test.use({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    test("the controls take a finger and the card shows whole", async ({ page }) => {
        for (const control of [
            page.getByRole("button", { name: "Colour", exact: true }),
            page.getByRole("textbox", { name: "Colour code" }),
            page.getByRole("button", { name: "More ZT functions >>" }),
        ]) {
            const box = (await control.boundingBox())!;
            expect(box.height).toBeGreaterThanOrEqual(44);
            expect(box.width).toBeGreaterThanOrEqual(44);
        }
        await page.getByRole("button", { name: "More ZT functions >>" }).tap();
        const card = page.getByRole("list", { name: "Formatting codes" });
        const [box, last, window] = [
            (await card.boundingBox())!,
            (await card.getByRole("listitem").last().boundingBox())!,
            (await page.locator("#window").boundingBox())!,
        ];
        expect(box.width).toBeGreaterThan(300);
        expect(box.x + box.width).toBeLessThanOrEqual(360);
        expect(last.y + last.height).toBeLessThanOrEqual(window.y + window.height);
    });
});

// The links between the pages, each where a player finds it, in the layout for a finger: on a phone,
// and in a window too narrow for the designed one.
const links = [
    { address: "picker.html", link: "Nickname designer" },
    { address: "./", link: "Nickname designer" },
    { address: "./", link: "Colour code picker" },
    { address: "designer.html", link: "Colour code picker" },
];
const fingerLayouts = [
    {
        name: "on a phone",
        options: {
            viewport: { width: 360, height: 640 },
            deviceScaleFactor: 3,
            isMobile: true,
            hasTouch: true,
        },
    },
    { name: "in a narrow window", options: { viewport: { width: 500, height: 700 } } },
];
for (const layout of fingerLayouts)
    test.describe(layout.name, () => {
        test.use(layout.options);
        test("the links between the pages take a finger", async ({ page }) => {
            for (const { address, link } of links) {
                await page.goto(address);
                const box = (await page.getByRole("link", { name: link }).boundingBox())!;
                expect(box.width, `${address}: ${link}`).toBeGreaterThanOrEqual(44);
                expect(box.height, `${address}: ${link}`).toBeGreaterThanOrEqual(44);
            }
        });
    });

test("the way back to the designer opens the design the player left", async ({ page }) => {
    // A page with no idle moment yet, whose address still lags the last keystroke.
    await page.addInitScript(() => (window.requestIdleCallback = () => 0));
    await page.goto("designer.html#%24F00Red%240F0green");
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
    await page.getByRole("textbox", { name: "Enter a name" }).press("End");
    await page.keyboard.type("ish");
    const designed = await page.getByRole("textbox", { name: "Nickname code for the game" }).inputValue();
    await page.getByRole("link", { name: "Colour code picker" }).click();
    await expect(page.getByRole("button", { name: "More ZT functions >>" })).toBeVisible();
    await page.getByRole("link", { name: "Nickname designer" }).click();
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
    await expect(page.getByRole("textbox", { name: "Nickname code for the game" })).toHaveValue(designed);
});
