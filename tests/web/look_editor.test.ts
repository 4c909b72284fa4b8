// The look editor on the page, as a player uses it: by mouse on a wide screen, by a finger on a phone and
// by the keyboard alone; every change is an edit of the design, each gesture one step of its history.
import { code, expect, openDesigner, test } from "./fixtures";
import type { Locator, Page } from "@playwright/test";

// A red-to-blue gradient of two stops, opened in the editor.
async function openEditor(page: Page): Promise<void> {
    await openDesigner(page);
    const operations = page.getByRole("combobox", {
        name: "Choice of operation",
    });
    await operations.selectOption({ label: "Gradient fill" });
    await page
        .getByRole("combobox", { name: "Number of gradient colours" })
        .selectOption({ label: "2 stops" });
    await page.getByLabel("Colour of gradient stop 1").fill("#ff0000");
    await page.getByLabel("Colour of gradient stop 2").fill("#0000ff");
    await operations.selectOption({ label: "Look editor" });
    await expect(stopCount(page)).toHaveText("Stops: 2");
}

const bar = (page: Page) => page.getByRole("button", { name: "Colours of the look" });
const stopCount = (page: Page) => page.getByText(/^Stops: /);
const stop = (page: Page, k: number, of: number) => page.getByRole("slider", { name: `Stop ${k} of ${of}` });

// Where a stop of that position (0..100) stands: the centre of its marker, as a share of the bar.
async function markerShare(page: Page, marker: Locator): Promise<number> {
    const [barBox, markerBox] = [await bar(page).boundingBox(), await marker.boundingBox()];
    return ((markerBox!.x + markerBox!.width / 2 - barBox!.x - 1) / (barBox!.width - 2)) * 100;
}

// A point on the bar at a share (0..100) of its width, in the page's pixels.
async function onBar(page: Page, share: number): Promise<{ x: number; y: number }> {
    const box = (await bar(page).boundingBox())!;
    return {
        x: box.x + 1 + ((box.width - 2) * share) / 100,
        y: box.y + box.height / 2,
    };
}

test.describe("by mouse", () => {
    test.beforeEach(({ page }) => openEditor(page));

    test("a click on the bar adds a stop there in the look's colour: the code stays", async ({ page }) => {
        const before = await code(page).inputValue();
        const at = await onBar(page, 30);
        await page.mouse.click(at.x, at.y);
        await expect(stopCount(page)).toHaveText("Stops: 3");
        const added = stop(page, 2, 3);
        await expect(added).toHaveAttribute("aria-valuenow", /^(29|30|31)(\.\d+)?$/);
        expect(Math.abs((await markerShare(page, added)) - 30)).toBeLessThan(1.5);
        await expect(code(page)).toHaveValue(before);
    });

    test("a drag moves a stop and one Ctrl+Z takes the whole drag back", async ({ page }) => {
        const middle = await onBar(page, 50);
        await page.mouse.click(middle.x, middle.y);
        const added = await code(page).inputValue();
        const marker = stop(page, 2, 3);
        const placed = await marker.getAttribute("aria-valuenow");
        const box = (await marker.boundingBox())!;
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await page.mouse.down();
        const end = await onBar(page, 80);
        await page.mouse.move(end.x, box.y + box.height / 2, { steps: 6 });
        await page.mouse.up();
        await expect(marker).toHaveAttribute("aria-valuenow", /^(79|80|81)(\.\d+)?$/);
        await expect(code(page)).not.toHaveValue(added);
        await page.keyboard.press("Control+Z");
        await expect(marker).toHaveAttribute("aria-valuenow", placed!);
        await expect(stopCount(page)).toHaveText("Stops: 3");
        await expect(code(page)).toHaveValue(added);
    });

    test("Delete removes the chosen stop, never the last two", async ({ page }) => {
        const at = await onBar(page, 40);
        await page.mouse.click(at.x, at.y);
        await stop(page, 2, 3).click();
        await page.keyboard.press("Delete");
        await expect(stopCount(page)).toHaveText("Stops: 2");
        await expect(stop(page, 1, 2)).toBeFocused();
        await page.keyboard.press("Delete");
        await expect(stopCount(page)).toHaveText("Stops: 2");
    });

    test("a tile's Edit applies its look and opens it in the editor", async ({ page }) => {
        await page.getByRole("combobox", { name: "Choice of operation" }).selectOption({ label: "Looks" });
        await page.getByRole("button", { name: "Rainbow" }).click({ button: "right" });
        await page.getByRole("menuitem", { name: "Edit" }).click();
        await expect(page.getByRole("combobox", { name: "Choice of operation" })).toHaveValue("7");
        await expect(page.getByRole("slider").first()).toBeFocused();
        // The rainbow's five stops, red first.
        await expect(stopCount(page)).toHaveText("Stops: 5");
        await expect(stop(page, 1, 5)).toHaveAttribute("aria-valuetext", "0%, $F00");
        await expect(stop(page, 5, 5)).toHaveAttribute("aria-valuetext", "100%, $B4F");
    });
});

test.describe("by a finger on a phone", () => {
    test.use({
        viewport: { width: 360, height: 640 },
        deviceScaleFactor: 2,
        isMobile: true,
        hasTouch: true,
    });
    test.beforeEach(({ page }) => openEditor(page));

    test("a tap on the bar adds a stop, and a marker a finger can hold drags", async ({ page }) => {
        await bar(page).scrollIntoViewIfNeeded();
        expect((await bar(page).boundingBox())!.height).toBeGreaterThanOrEqual(44);
        const at = await onBar(page, 25);
        await page.touchscreen.tap(at.x, at.y);
        await expect(stopCount(page)).toHaveText("Stops: 3");
        const marker = stop(page, 2, 3);
        const box = (await marker.boundingBox())!;
        expect(Math.min(box.width, box.height)).toBeGreaterThanOrEqual(44);

        // A finger's drag as the screen reports it: touches that the browser turns into pointer events.
        const session = await page.context().newCDPSession(page);
        const touch = (type: "touchStart" | "touchMove" | "touchEnd", x: number) =>
            session.send("Input.dispatchTouchEvent", {
                type,
                touchPoints: type === "touchEnd" ? [] : [{ x, y: box.y + box.height / 2, id: 1 }],
            });
        const end = await onBar(page, 75);
        await touch("touchStart", box.x + box.width / 2);
        for (let k = 1; k <= 5; ++k)
            await touch("touchMove", box.x + box.width / 2 + ((end.x - box.x - box.width / 2) * k) / 5);
        // The finger rests before it lifts, as one placing a stop does (not a flick, whose fling the
        // next tap would only stop).
        await page.waitForTimeout(150);
        await touch("touchMove", end.x);
        await touch("touchEnd", end.x);
        await expect(marker).toHaveAttribute("aria-valuenow", /^(74|75|76)(\.\d+)?$/);
        await expect(page.getByRole("button", { name: "Undo" })).toBeEnabled();
        await page.getByRole("button", { name: "Undo" }).tap();
        await expect(marker).toHaveAttribute("aria-valuenow", /^(24|25|26)(\.\d+)?$/);
    });
});

test.describe("by the keyboard alone", () => {
    test.beforeEach(({ page }) => openEditor(page));

    test("Tab reaches the bar and each marker; the keys move, recolour and remove the chosen stop", async ({
        page,
    }) => {
        await page.getByRole("combobox", { name: "Choice of operation" }).focus();
        await page.keyboard.press("Tab");
        await expect(bar(page)).toBeFocused();
        await page.keyboard.press("Tab");
        await expect(stop(page, 1, 2)).toBeFocused();
        await page.keyboard.press("Tab");
        await expect(stop(page, 2, 2)).toBeFocused();
        await page.keyboard.press("Tab");
        await expect(page.getByRole("combobox", { name: "Blend:" })).toBeFocused();

        // Enter on the bar adds a stop in the middle, and the focus goes to it.
        await bar(page).focus();
        await page.keyboard.press("Enter");
        const marker = stop(page, 2, 3);
        await expect(marker).toBeFocused();
        // Home and End stop at the neighbours, here at the bar's ends.
        const steps: [string, string][] = [
            ["Home", "0"],
            ["End", "100"],
            ["Shift+ArrowLeft", "90"],
            ["PageDown", "80"],
            ["ArrowLeft", "79"],
            ["ArrowDown", "78"],
            ["Shift+ArrowRight", "88"],
            ["PageUp", "98"],
            ["ArrowUp", "99"],
            ["ArrowRight", "100"],
            ["Shift+ArrowLeft", "90"],
        ];
        for (const [key, percent] of steps) {
            await page.keyboard.press(key);
            await expect(marker, key).toHaveAttribute("aria-valuenow", percent);
        }
        await expect(marker).toHaveAttribute("aria-valuetext", /^90%, \$\w{3}$/);

        // No symbol stands at 90 % of this nickname: the green shows in the code mixed, but it shows.
        const beforeGreen = await code(page).inputValue();
        await page.keyboard.press("Enter");
        await page.getByLabel("Colour of stop 2").fill("#00ff00");
        await expect(marker).toHaveAttribute("aria-valuetext", "90%, $0F0");
        await expect(code(page)).not.toHaveValue(beforeGreen);
        const green = await code(page).inputValue();
        // The chooser closes, the colour kept, and the keys go on with the stop.
        await page.keyboard.press("Escape");
        await expect(marker).toBeFocused();
        await expect(marker).toHaveAttribute("aria-valuetext", "90%, $0F0");
        await page.keyboard.press("Delete");
        await expect(stopCount(page)).toHaveText("Stops: 2");
        await expect(stop(page, 1, 2)).toBeFocused();
        await expect(code(page)).not.toHaveValue(green);
    });
});
