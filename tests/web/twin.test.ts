// The page on a wide screen holds to the window: in every language, for each operation's panel and a few
// states (over the limit, a note, letters hard to read, a focused tile, my looks kept: a state's "looks" is
// the looks file's text the window kept, which the page is given in its storage), every control the
// window shows
// stands on the page in the same box (within a pixel), named as the window names it (its designed name,
// the page's data-place), and its text shows whole.
// The window's boxes come from the window tests (tests/designer/designed_boxes_test.cpp).
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "@playwright/test";
import { expect, test } from "./fixtures";

interface Control {
    name: string;
    box: [number, number, number, number];
    accessibleName: string;
}
interface State {
    code: string;
    operation: number;
    focusFirstTile: boolean;
    looks?: string;
    controls: Control[];
}

// The window draws the frame round the chosen symbol as a control; the page draws it in the preview.
const WindowOnly = new Set(["selectionFrame"]);

const folder = process.env.ZENTIK_TWIN_BOXES ?? "";
const languages = existsSync(folder)
    ? readdirSync(folder)
          .map((file) => /^boxes-(.+)\.json$/.exec(file)?.[1])
          .filter((language): language is string => !!language)
    : [];

test.skip(languages.length === 0, "no boxes of the window to compare with (ZENTIK_TWIN_BOXES)");
test.use({ viewport: { width: 800, height: 700 } });

// What the page shows of the window's controls, each by its designed name: its box in the window and the
// first reason its text does not show whole, if any.
async function shownControls(page: Page) {
    return page.evaluate(() => {
        const window = document.getElementById("window")!.getBoundingClientRect();
        const cut = (control: HTMLElement): string => {
            if (control instanceof HTMLSelectElement) {
                // The chosen item's caption against the room left of the arrow.
                const style = getComputedStyle(control);
                const context = document.createElement("canvas").getContext("2d")!;
                context.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
                const caption = control.selectedOptions.item(0)?.text ?? "";
                const room =
                    control.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
                return context.measureText(caption).width > room + 0.5
                    ? `"${caption}" is wider than its list`
                    : "";
            }
            const shown = control.querySelector<HTMLElement>('[data-part="shown"]') ?? control;
            if (["auto", "scroll"].includes(getComputedStyle(shown).overflowX)) return ""; // it scrolls to show the rest
            if (shown.scrollWidth > shown.clientWidth + 1)
                return `"${shown.textContent}" runs out to the side`;
            if (shown.scrollHeight > shown.clientHeight + 1) return `"${shown.textContent}" runs out below`;
            return "";
        };
        return (
            [...document.querySelectorAll<HTMLElement>("[data-place]")]
                // A line that says nothing is there for a screen reader alone, as the window's is hidden.
                .filter((control) => control.checkVisibility({ visibilityProperty: true }))
                .filter(
                    (control) =>
                        !(control instanceof HTMLParagraphElement) ||
                        (control.querySelector('[data-part="shown"]') ?? control).textContent !== "",
                )
                .map((control) => {
                    const box = control.getBoundingClientRect();
                    return {
                        name: control.dataset.place!,
                        box: [box.x - window.x, box.y - window.y, box.width, box.height],
                        cut: cut(control),
                    };
                })
        );
    });
}

for (const language of languages) {
    test(`the page shows the window's controls where the window does, in ${language}`, async ({
        browser,
        baseURL,
    }) => {
        const context = await browser.newContext({
            baseURL,
            locale: language.replace("_", "-"),
            viewport: { width: 800, height: 700 },
        });
        const page = await context.newPage();
        const states = JSON.parse(readFileSync(join(folder, `boxes-${language}.json`), "utf8")) as Record<
            string,
            State
        >;
        const faults: string[] = [];
        for (const [stateName, state] of Object.entries(states)) {
            // My looks as the window kept them, in the page's store, or none; the page then opened anew,
            // as a fragment alone would not open it.
            if (page.url() === "about:blank") await page.goto("designer.html");
            await page.evaluate((looks) => {
                localStorage.clear();
                if (looks) localStorage.setItem("zentik.looks", looks);
            }, state.looks);
            await page.goto("about:blank");
            await page.goto(`designer.html${state.code ? "#" + encodeURIComponent(state.code) : ""}`);
            await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
            await page.evaluate(() => document.fonts.ready);
            const operation = page.locator("[data-place='operationBox']");
            await operation.selectOption({ index: state.operation });
            if (state.focusFirstTile) await page.locator("[data-place='lookTile1']").focus();
            await page.evaluate(
                () => new Promise((shown) => requestAnimationFrame(() => requestAnimationFrame(shown))),
            );
            const shown = new Map((await shownControls(page)).map((control) => [control.name, control]));
            for (const control of state.controls) {
                if (WindowOnly.has(control.name)) continue;
                const onPage = shown.get(control.name);
                if (!onPage) {
                    faults.push(`${stateName}: ${control.name} is not shown`);
                    continue;
                }
                const apart = control.box.map((value, k) => Math.abs(value - onPage.box[k]));
                if (apart.some((distance) => distance > 1))
                    faults.push(
                        `${stateName}: ${control.name} at ${onPage.box.map(Math.round).join(",")} where the window has ${control.box.join(",")}`,
                    );
            }
            const inWindow = new Set(state.controls.map((control) => control.name));
            for (const onPage of shown.values()) {
                if (!inWindow.has(onPage.name) && onPage.name !== "counterButtons")
                    faults.push(`${stateName}: ${onPage.name} shows, the window's does not`);
                if (onPage.cut) faults.push(`${stateName}: ${onPage.name}: ${onPage.cut}`);
            }
        }
        await context.close();
        expect(faults).toEqual([]);
    });
}
