// What assistive technology meets: axe-core finds nothing on any panel, wide or by a finger, in English
// and in Russian. By a finger the targets' size counts too (in the wide layout the window's designed
// sizes stand, as they are).
import { expect, openDesigner, test } from "./fixtures";
import type { Page } from "@playwright/test";

const axeScript = require.resolve("axe-core/axe.min.js");

async function violations(page: Page, targetSize = false): Promise<string[]> {
    await page.addScriptTag({ path: axeScript });
    const result = await page.evaluate(
        (targetSize) =>
            (
                window as unknown as {
                    axe: {
                        run: (
                            options: object,
                        ) => Promise<{ violations: { id: string; nodes: { target: string[] }[] }[] }>;
                    };
                }
            ).axe.run({
                rules: { "target-size": { enabled: targetSize } },
            }),
        targetSize,
    );
    return result.violations.map(
        (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`,
    );
}

const layouts = [
    { name: "wide", options: { viewport: { width: 900, height: 700 } } },
    {
        name: "phone",
        options: {
            viewport: { width: 360, height: 640 },
            deviceScaleFactor: 2,
            isMobile: true,
            hasTouch: true,
        },
    },
];

for (const layout of layouts)
    for (const locale of ["en-GB", "ru-RU"])
        test.describe(`${layout.name}, ${locale}`, () => {
            test.use({ ...layout.options, locale });

            test("axe finds nothing on any panel, nor with a note and the fit button showing", async ({
                page,
            }) => {
                await openDesigner(
                    page,
                    "#%24F0x%24F00a%24F0Fb%2400Fc%240FFd%24FF0e%24F80f%24808g%24088h%24880i%24aaaj",
                );
                const operations = page.getByRole("combobox").first();
                const count = await operations.locator("option").count();
                for (let index = 0; index < count; ++index) {
                    await operations.selectOption({ index });
                    expect(await violations(page, layout.name === "phone"), `panel ${index + 1}`).toEqual([]);
                }
            });
        });

for (const layout of layouts)
    test.describe(layout.name, () => {
        test.use(layout.options);

        test("the picker and the site's first page have nothing axe finds", async ({ page }) => {
            const phone = layout.name === "phone";
            await page.goto("picker.html");
            await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
            expect(await violations(page, phone)).toEqual([]);
            await page.getByRole("button", { name: "More ZT functions >>" }).click();
            expect(await violations(page, phone)).toEqual([]);
            await page.goto("./");
            expect(await violations(page, phone)).toEqual([]);
        });
    });

// Thirty looks of the player's, kept before the page opens.
const thirtyLooks = JSON.stringify({
    format: 1,
    looks: Array.from({ length: 30 }, (_, k) => ({
        id: (k + 1).toString(16).padStart(16, "0"),
        name: `Look ${k + 1}`,
        blend: ["classic", "oklab", "oklch", "oklch-long"][k % 4],
        stops: [
            { color: "#ff0000", position: 0 },
            { color: "#0000ff", position: 1 },
        ],
    })),
});

for (const layout of layouts)
    test.describe(layout.name, () => {
        test.use(layout.options);

        test("axe finds nothing on the looks with thirty of mine, the note's offer, nor the name dialog", async ({
            page,
        }) => {
            const phone = layout.name === "phone";
            await page.addInitScript((looks) => {
                if (!sessionStorage.getItem("seeded")) localStorage.setItem("zentik.looks", looks);
                sessionStorage.setItem("seeded", "1");
            }, thirtyLooks);
            await openDesigner(page);
            await page
                .getByRole("combobox", { name: "Choice of operation" })
                .selectOption({ label: "Looks" });
            const mine = page.getByRole("group", { name: "My looks" });
            await expect(mine.getByRole("button", { name: /^Look \d+$/ })).toHaveCount(30);
            expect(await violations(page, phone)).toEqual([]);
            await mine.getByRole("button", { name: "Look 30" }).click({ button: "right" });
            await page.getByRole("menuitem", { name: "Delete" }).click();
            await expect(page.getByRole("button", { name: "Bring back" })).toBeVisible();
            expect(await violations(page, phone)).toEqual([]);
            await mine.getByRole("button", { name: "Look 1", exact: true }).click({ button: "right" });
            await page.getByRole("menuitem", { name: "Rename…" }).click();
            await expect(page.getByRole("dialog", { name: "Rename look" })).toBeVisible();
            expect(await violations(page, phone)).toEqual([]);
        });
    });

test("a screen reader meets the window's controls in its order, named", async ({ page }) => {
    await openDesigner(page);
    await expect(page.locator("main")).toMatchAriaSnapshot(`
      - heading "Nickname designer" [level=1]
      - img "Nickname preview"
      - textbox "Enter a name": Ȩηtȩr α ηick
      - combobox "Choice of operation":
        - option "Reset" [selected]
        - option "Solid fill"
        - option "Gradient fill"
        - option "Single symbol"
        - option "Text style"
        - option "Special symbols"
        - option "Looks"
        - option "Look editor"
      - button "Reset all"
      - button "RandomColor"
      - paragraph: Character limit (12/45)
      - paragraph: "Result:"
      - paragraph:
        - status
      - textbox "Nickname code for the game": Ȩηtȩr α ηick
      - button "Copy the code (Ctrl+Shift+C)"
      - paragraph:
        - text: Ctrl+Shift+V, or a paste into the code field, loads a nickname code.
        - link "Colour code picker"
    `);
    await page.getByRole("combobox", { name: "Choice of operation" }).selectOption({ label: "Looks" });
    await expect(page.getByRole("button", { name: "Rainbow" })).toHaveAccessibleDescription("fits in 45");
    // A description, not text of its own.
    expect(await page.locator("#looks-panel").ariaSnapshot()).not.toContain("fits in 45");
});

// The live regions the accessibility tree holds, each with how politely it speaks and what it says now
// (what a screen reader would read of it: no text hidden from it).
async function liveRegions(page: Page): Promise<{ live: string; text: string }[]> {
    type Node = {
        nodeId: string;
        ignored: boolean;
        role?: { value: string };
        name?: { value: string };
        childIds?: string[];
        properties?: { name: string; value: { value: unknown } }[];
    };
    const session = await page.context().newCDPSession(page);
    const nodes = ((await session.send("Accessibility.getFullAXTree")) as { nodes: Node[] }).nodes;
    await session.detach();
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const text = (node: Node): string =>
        node.role?.value === "StaticText"
            ? node.ignored
                ? ""
                : (node.name?.value ?? "")
            : (node.childIds ?? []).map((id) => text(byId.get(id)!)).join("");
    return nodes.flatMap((node) => {
        const live = node.properties?.find((property) => property.name === "live");
        return live ? [{ live: String(live.value.value), text: text(node) }] : [];
    });
}

test("the counter's line and the readability line are polite live regions: the warning, the letters and each sign are heard", async ({
    page,
}) => {
    await openDesigner(page, "#%24F00a%24F0Fb%2400Fc%240FFd%24FF0e%24F80f%24808g%24088h%24880i%24aaaj");
    await expect
        .poll(() => liveRegions(page))
        .toEqual(
            expect.arrayContaining([
                { live: "polite", text: "2 letters are hard to read on the panel" },
                { live: "polite", text: "Warning! Character limit exceeded (50/45)" },
            ]),
        );
    await page.keyboard.press("Control+Shift+C");
    await expect.poll(() => liveRegions(page)).toContainEqual({ live: "polite", text: "Copied" });
});
