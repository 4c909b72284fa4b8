// Every text the designer's page shows stands whole in its place, in every language, at 1x and 2x: in
// the wide layout nothing runs past the window or its panel, no button or list cuts its caption, and
// in the finger layout nothing runs past the screen.
import { expect, openDesigner, test } from "./fixtures";
import type { Page } from "@playwright/test";

const languages = ["en", "ru", "uk", "de", "fr", "pl", "cs", "es", "pt-BR"];

// What does not stand whole, described, for every panel of the operation list in turn.
async function textsCut(page: Page): Promise<string[]> {
    const operations = page.getByRole("combobox").first();
    const problems: string[] = [];
    for (let index = 0; index < (await operations.locator("option").count()); ++index) {
        await operations.selectOption({ index });
        problems.push(
            ...(await page.evaluate((panel) => {
                const found: string[] = [];
                const window = document.getElementById("window")!.getBoundingClientRect();
                const inside = (box: DOMRect, outer: DOMRect) =>
                    box.left >= outer.left - 0.5 &&
                    box.right <= outer.right + 0.5 &&
                    box.top >= outer.top - 0.5 &&
                    box.bottom <= outer.bottom + 0.5;
                const measure = document.createElement("canvas").getContext("2d")!;
                for (const element of document.querySelectorAll<HTMLElement>("#window *")) {
                    if (!element.offsetParent || !element.getClientRects().length) continue;
                    const text =
                        element instanceof HTMLSelectElement
                            ? element.selectedOptions.item(0)?.text
                            : [...element.childNodes]
                                  .filter((node) => node.nodeType === Node.TEXT_NODE)
                                  .map((node) => node.textContent)
                                  .join("")
                                  .trim();
                    if (!text || element.closest(".visually-hidden, #special-symbols, [aria-hidden=true]"))
                        continue;
                    const box = element.getBoundingClientRect();
                    const outer = element.closest(".panel")?.getBoundingClientRect() ?? window;
                    if (!inside(box, outer))
                        found.push(
                            `panel ${panel}: "${text}" runs past its ${element.closest(".panel") ? "panel" : "window"}`,
                        );
                    if (element instanceof HTMLButtonElement && element.scrollWidth > element.clientWidth + 1)
                        found.push(`panel ${panel}: button "${text}" cuts its caption`);
                    if (
                        element instanceof HTMLParagraphElement &&
                        getComputedStyle(element).overflowY === "hidden" &&
                        element.scrollHeight > element.clientHeight + 1
                    )
                        found.push(`panel ${panel}: "${text}" is cut at its foot`);
                    if (element instanceof HTMLSelectElement) {
                        measure.font = getComputedStyle(element).font;
                        // The list's arrow takes about 20 pixels of its width.
                        if (measure.measureText(text).width > element.clientWidth - 20)
                            found.push(`panel ${panel}: list "${text}" cuts its item`);
                    }
                }
                return found;
            }, index + 1)),
        );
    }
    return problems;
}

for (const density of [1, 2])
    for (const language of languages)
        test(`${language} at ${density}x`, async ({ browser, baseURL }) => {
            const context = await browser.newContext({
                baseURL,
                locale: language,
                deviceScaleFactor: density,
                viewport: { width: 800, height: 700 },
            });
            const page = await context.newPage();
            // Over the limit, so that the fit button and the longer counter show too.
            await openDesigner(
                page,
                "#%24F00a%24F0Fb%2400Fc%240FFd%24FF0e%24F80f%24808g%24088h%24880i%24aaaj",
            );
            expect(await textsCut(page)).toEqual([]);
            await page.setViewportSize({ width: 360, height: 640 });
            expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(360);
            await context.close();
        });

// The line on letters hard to read counts them in each language's own forms, as the window does.
const countedLetters: [string, number, string][] = [
    ["ru", 5, "5 букв плохо видны на панели"],
    ["ru", 21, "21 буква плохо видна на панели"],
    ["ru", 22, "22 буквы плохо видны на панели"],
    ["uk", 3, "3 літери погано видні на панелі"],
    ["pl", 22, "22 litery są słabo widoczne na panelu"],
    ["pl", 25, "25 liter jest słabo widocznych na panelu"],
    ["cs", 4, "4 písmena jsou na panelu špatně čitelná"],
    ["cs", 5, "5 písmen je na panelu špatně čitelných"],
    ["fr", 2, "2 lettres sont difficiles à lire sur le panneau"],
    ["de", 1, "1 Buchstabe ist auf dem Panel schwer lesbar"],
    ["en", 2, "2 letters are hard to read on the panel"],
];
for (const [language, letters, line] of countedLetters)
    test(`${language} counts ${letters} dark letters`, async ({ browser, baseURL }) => {
        const context = await browser.newContext({ baseURL, locale: language });
        const page = await context.newPage();
        await openDesigner(page, `#%2400F${"x".repeat(letters)}`);
        await expect(page.locator("#readability")).toHaveText(line);
        await context.close();
    });

// My looks' texts: the note's offer after a delete beside what the note says, and the name dialog's
// title, label, hint and buttons, whole in every language at 1x and 2x.
for (const density of [1, 2])
    for (const language of languages)
        test(`my looks' texts in ${language} at ${density}x`, async ({ browser, baseURL }) => {
            const context = await browser.newContext({
                baseURL,
                locale: language,
                deviceScaleFactor: density,
                viewport: { width: 800, height: 700 },
            });
            const page = await context.newPage();
            const file = JSON.stringify({
                format: 1,
                looks: [
                    {
                        id: "0123456789abcdef",
                        name: "Dawn",
                        blend: "oklab",
                        stops: [
                            { color: "#ff0000", position: 0 },
                            { color: "#0000ff", position: 1 },
                        ],
                    },
                ],
            });
            await page.addInitScript((file) => {
                if (!sessionStorage.getItem("seeded")) localStorage.setItem("zentik.looks", file);
                sessionStorage.setItem("seeded", "1");
            }, file);
            await openDesigner(page);
            await page.locator("#operation, [data-place=operationBox]").first().selectOption({ index: 6 });
            await page.locator("[data-place=lookTile11]").click({ button: "right" });
            await page.getByRole("menuitem").nth(4).click(); // Delete
            const offer = page.locator(".note-offer");
            await expect(offer).toBeVisible();
            await page.locator("[data-place=lookTile1]").click({ button: "right" });
            await page.getByRole("menuitem").nth(3).click(); // Save as my look…
            await expect(page.getByRole("dialog")).toBeVisible();
            const cut = await page.evaluate(() => {
                const found: string[] = [];
                const whole = (element: Element, outer: DOMRect) => {
                    const box = element.getBoundingClientRect();
                    if (box.left < outer.left - 0.5 || box.right > outer.right + 0.5)
                        found.push(
                            `"${element.textContent}" runs past its ${outer === note ? "note" : "dialog"}`,
                        );
                    if (
                        element.scrollWidth > element.clientWidth + 1 ||
                        element.scrollHeight > element.clientHeight + 1
                    )
                        found.push(`"${element.textContent}" is cut`);
                };
                const note = document.getElementById("note")!.getBoundingClientRect();
                whole(document.querySelector(".note-offer")!, note);
                const dialog = document.querySelector("dialog")!;
                const box = dialog.getBoundingClientRect();
                if (box.right > innerWidth || box.bottom > innerHeight)
                    found.push("the dialog runs past the page");
                for (const element of dialog.querySelectorAll("h2, label, .hint, button"))
                    whole(element, box);
                return found;
            });
            expect(cut).toEqual([]);
            await context.close();
        });
