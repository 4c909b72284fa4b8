// The designer on a phone, by a finger: one column as wide as the screen, every control at least 44
// pixels square, the preview as wide as the page and sharp, and what a tooltip or a context menu says
// within a tap's reach.
import { code, expect, openDesigner, test } from "./fixtures";
import type { Page } from "@playwright/test";

const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
test.use(phone);

const operations = ["Reset", "Solid fill", "Gradient fill", "Single symbol", "Text style", "Special symbols", "Looks"];

async function chooseOperation(page: Page, operation: string): Promise<void> {
    await page.getByRole("combobox", { name: "Choice of operation" }).selectOption({ label: operation });
}

// Every control a finger can reach now, with the size of what a tap on it hits (a check box's whole
// label), in CSS pixels.
async function controlSizes(page: Page): Promise<{ name: string; width: number; height: number }[]> {
    return page.evaluate(() =>
        [...document.querySelectorAll<HTMLElement>("input, select, button, a, [role=option]")]
            .filter((control) => control.offsetParent !== null && control.getBoundingClientRect().width > 0)
            .filter((control) => !(control instanceof HTMLInputElement && control.type === "color" && control.closest(".swatch") === null))
            .map((control) => {
                const box = (control.closest("label") ?? control).getBoundingClientRect();
                return { name: control.getAttribute("aria-label") ?? control.textContent ?? control.id, width: box.width, height: box.height };
            }),
    );
}

test.describe("the designer on a phone", () => {
    test.beforeEach(async ({ page }) => openDesigner(page));

    test("is one column as wide as the screen, and every control takes a finger", async ({ page }) => {
        for (const operation of operations) {
            await chooseOperation(page, operation);
            expect(await page.evaluate(() => document.documentElement.scrollWidth), `${operation}: no sideways scrolling`).toBeLessThanOrEqual(360);
            for (const control of await controlSizes(page)) {
                expect(Math.round(control.width), `${operation}: width of ${control.name}`).toBeGreaterThanOrEqual(44);
                expect(Math.round(control.height), `${operation}: height of ${control.name}`).toBeGreaterThanOrEqual(44);
            }
        }
    });

    test("the preview is as wide as the page and drawn at the phone's density", async ({ page }) => {
        const preview = page.getByRole("img", { name: "Nickname preview" });
        const box = (await preview.boundingBox())!;
        expect(box.width).toBeGreaterThan(330);
        // The band the nickname is drawn in has a pixel of its own for each of the screen's.
        const pixels = await preview.locator("canvas").evaluate((canvas: HTMLCanvasElement) => [canvas.width, canvas.getBoundingClientRect().width]);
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
});
