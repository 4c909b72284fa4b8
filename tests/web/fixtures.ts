// What the pages' tests share: the site served on a free port of 127.0.0.1 for each worker, the base
// address pointing there, and a designer opened as a player finds it (its model running, its fonts in).
import { test as base, expect, type Page } from "@playwright/test";
import { serveSite } from "../../web/build/serve.cjs";

export { expect };

const site = process.env.ZENTIK_SITE;
if (!site)
    throw new Error("ZENTIK_SITE names no site: run the tests through ctest, or set it to build-*/web/site");

export const test = base.extend<object, { siteAddress: string }>({
    siteAddress: [
        // eslint-disable-next-line no-empty-pattern -- Playwright reads a fixture's needs from this pattern
        async ({}, use) => {
            const server = await serveSite(site);
            await use(`http://127.0.0.1:${server.address().port}/`);
            server.close();
        },
        { scope: "worker" },
    ],
    baseURL: async ({ siteAddress }, use) => use(siteAddress),
});

// Opens the designer (with a fragment, if given) and waits until it shows its design.
export async function openDesigner(page: Page, fragment = ""): Promise<void> {
    await page.goto(`designer.html${fragment}`);
    await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
}

// The nickname code the page shows.
export function code(page: Page) {
    return page.getByRole("textbox", { name: /code for the game|код ника/i });
}
