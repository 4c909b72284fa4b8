// The picker's page: the browser's colour input gives the code the designer writes, the link opens and
// closes the card of the formatting codes, and the keyboard reaches all of it in the window's order.
import { expect, test } from "./fixtures";

test.beforeEach(async ({ page }) => {
    await page.goto("picker.html");
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
});

test("a colour gives its three-digit code; the field starts at \"code\" and takes typing", async ({ page }) => {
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
    await expect(page.getByRole("img", { name: "Formatting codes" })).toBeVisible();
    await link.press("Enter");
    expect((await window.boundingBox())!.height).toBe(82);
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

test.describe("in Russian", () => {
    test.use({ locale: "ru-RU" });
    test("the texts and the card are Russian", async ({ page }) => {
        await expect(page.getByRole("button", { name: "Цвет" })).toBeVisible();
        await expect(page.getByRole("textbox", { name: "Код цвета" })).toHaveValue("код");
        await expect(page.locator("#card")).toHaveAttribute("src", "pictures/picker_background.jpg");
    });
});

test.describe("on a phone", () => {
    test.use({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    test("the controls take a finger and the card shows whole", async ({ page }) => {
        for (const control of [page.getByRole("button", { name: "Colour", exact: true }), page.getByRole("textbox", { name: "Colour code" }), page.getByRole("button", { name: "More ZT functions >>" })]) {
            const box = (await control.boundingBox())!;
            expect(box.height).toBeGreaterThanOrEqual(44);
            expect(box.width).toBeGreaterThanOrEqual(44);
        }
        await page.getByRole("button", { name: "More ZT functions >>" }).tap();
        const card = (await page.getByRole("img", { name: "Formatting codes" }).boundingBox())!;
        expect(card.width).toBeGreaterThan(300);
        expect(card.x + card.width).toBeLessThanOrEqual(360);
    });
});
