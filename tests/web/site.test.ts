// The site as a whole: each page in the first of the browser's languages it speaks (by the desktop's
// rule), a design's link through a reload, Back and another browser, nothing kept of a player's
// design, a manifest for installing, and the site kept for use without a network.
import { code, expect, openDesigner, test } from "./fixtures";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serveSite } from "../../web/build/serve.cjs";

test.describe("languages", () => {
    const cases = [
        {
            preferred: ["de-AT"],
            title: "Nickname-Designer — Zentik",
            counter: "Zeichenlimit (12/45)",
            start: "Ȩηtȩr α ηick",
        },
        {
            preferred: ["uk", "ru"],
            title: "Конструктор ніків — Zentik",
            counter: "Ліміт знаків (12/45)",
            start: "Ȩηtȩr α ηick",
        },
        {
            preferred: ["ru-RU"],
            title: "Конструктор ников — Zentik",
            counter: "Лимит знаков (11/45)",
            start: "Ввȩдитȩ ηик",
        },
        {
            preferred: ["pt-PT"],
            title: "Criador de nicks — Zentik",
            counter: "Limite de caracteres (12/45)",
            start: "Ȩηtȩr α ηick",
        },
        {
            preferred: ["nl", "fr"],
            title: "Créateur de pseudos — Zentik",
            counter: "Limite de caractères (12/45)",
            start: "Ȩηtȩr α ηick",
        },
        {
            preferred: ["nl"],
            title: "Nickname designer — Zentik",
            counter: "Character limit (12/45)",
            start: "Ȩηtȩr α ηick",
        },
    ];
    for (const { preferred, title, counter, start } of cases)
        test(preferred.join(", "), async ({ page }) => {
            await page.addInitScript(
                (languages) => Object.defineProperty(navigator, "languages", { get: () => languages }),
                preferred,
            );
            await openDesigner(page);
            await expect(page).toHaveTitle(title);
            await expect(page.getByText(counter)).toBeVisible();
            await expect(page.getByRole("textbox").first()).toHaveValue(start);
        });
});

test.describe("a design's link", () => {
    test("opens the design, follows each edit without a step of the browser's history, and survives a reload", async ({
        page,
    }) => {
        await openDesigner(page, "#%24F00Red");
        await expect(code(page)).toHaveValue("$F00Red");
        const steps = await page.evaluate(() => history.length);
        await page.getByRole("textbox", { name: "Enter a name" }).press("End");
        await page.keyboard.type("dy");
        await expect(page).toHaveURL(/designer\.html#%24F00Red%24gdy$/);
        expect(await page.evaluate(() => history.length)).toBe(steps);
        await page.reload();
        await expect(code(page)).toHaveValue("$F00Red$gdy");
        // Undone back to the start nickname, the address is bare.
        await page.keyboard.press("Control+z");
        await page.keyboard.press("Control+z");
        await expect(page).toHaveURL(/designer\.html$/);
    });

    test("opens the same design in another browser, and an edited fragment loads in place", async ({
        page,
        browser,
        baseURL,
    }) => {
        await openDesigner(page, "#%24F00Red%2400FBlue");
        const other = await browser.newContext({ baseURL });
        const otherPage = await other.newPage();
        await openDesigner(otherPage, new URL(page.url()).hash);
        await expect(code(otherPage)).toHaveValue("$F00Red$00FBlue");
        await other.close();
        await page.evaluate(() => (location.hash = "#%240F0Green"));
        await expect(code(page)).toHaveValue("$0F0Green");
    });

    test("that holds no code loads nothing and says so", async ({ page }) => {
        for (const fragment of ["#top", "#%24F00a%2", `#%24F00${"a".repeat(5000)}`]) {
            await page.goto("about:blank");
            await openDesigner(page, fragment);
            await expect(code(page), fragment.slice(0, 20)).toHaveValue("Ȩηtȩr α ηick");
            await expect(page.getByRole("status")).toHaveText("The link holds no nickname code");
            // The address holds the design shown, here the start nickname.
            await expect(page).toHaveURL(/designer\.html$/);
        }
    });

    test("holds each keystroke for a reload right after it", async ({ page }) => {
        await openDesigner(page, "#%24F00Red");
        const name = page.getByRole("textbox", { name: "Enter a name" });
        let typed = "";
        for (const letter of "dyKept") {
            await name.press("End");
            await name.press(letter);
            await page.reload();
            typed += letter;
            await expect(name).toHaveValue(`Red${typed}`);
            await expect(code(page)).toHaveValue(`$F00Red$g${typed}`);
        }
    });

    test("of an emptied name reopens it empty, with no note", async ({ page }) => {
        await openDesigner(page);
        const name = page.getByRole("textbox", { name: "Enter a name" });
        await name.fill("");
        await expect(page).toHaveURL(/designer\.html#%24g$/);
        await page.reload();
        await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
        await expect(name).toHaveValue("");
        await expect(code(page)).toHaveValue("");
        await expect(page.getByText(/no nickname code/i)).toHaveCount(0);
        await expect(page).toHaveURL(/designer\.html#%24g$/);
    });

    test("edited by hand to hold no code says so and again holds the design shown", async ({ page }) => {
        await openDesigner(page, "#%24F00Red");
        await page.evaluate(() => (location.hash = "#Keep%20me%20too"));
        await expect(page.getByRole("status")).toHaveText("The link holds no nickname code");
        await expect(page).toHaveURL(/designer\.html#%24F00Red$/);
        await page.reload();
        await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
        await expect(code(page)).toHaveValue("$F00Red");
        await expect(page.getByText(/no nickname code/i)).toHaveCount(0);
    });

    // In a browser of its own that limits how often a page may change its address, as browsers do and
    // the tests' browser otherwise does not.
    test("follows a held key to its last edit", async ({ playwright, launchOptions, baseURL }) => {
        const browser = await playwright.chromium.launch({
            ...launchOptions,
            ignoreDefaultArgs: ["--disable-ipc-flooding-protection"],
        });
        try {
            const page = await browser.newPage({ baseURL });
            await openDesigner(page, "#%24F00Red");
            await page.getByRole("textbox", { name: "Enter a name" }).press("End");
            // Far more edits than the browser takes address changes in 10 s.
            for (let k = 0; k < 150; ++k) {
                await page.keyboard.press("x");
                await page.keyboard.press("Backspace");
            }
            await page.keyboard.press("y");
            await expect(page).toHaveURL(/designer\.html#%24F00Red%24gy$/, { timeout: 5000 });
            await page.reload();
            await expect(code(page)).toHaveValue("$F00Red$gy");
        } finally {
            await browser.close();
        }
    });
});

test("nothing of a design is kept: no storage, no cookies, and the worker's cache holds the site's files alone", async ({
    page,
}) => {
    await openDesigner(page, "#%24F00Secret");
    await page.getByRole("textbox", { name: "Enter a name" }).pressSequentially("More");
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await page.evaluate(async () => {
        const cached: string[] = [];
        for (const name of await caches.keys())
            for (const request of await (await caches.open(name)).keys()) cached.push(request.url);
        return {
            local: localStorage.length,
            session: sessionStorage.length,
            cookies: document.cookie,
            databases: (await indexedDB.databases()).length,
            cached,
        };
    });
    expect(kept).toMatchObject({ local: 0, session: 0, cookies: "", databases: 0 });
    expect(kept.cached.filter((url) => /Secret|%24|#/.test(url))).toEqual([]);
});

test("each page has a manifest in its language, with the programs' icons", async ({ page, request }) => {
    await page.addInitScript(() => Object.defineProperty(navigator, "languages", { get: () => ["ru"] }));
    await openDesigner(page);
    const address = await page.locator("link[rel=manifest]").getAttribute("href");
    expect(address).toBe("manifests/designer.ru.webmanifest");
    const manifest = (await (await request.get(address!)).json()) as { icons: { src: string }[] };
    expect(manifest).toMatchObject({
        name: "Конструктор ников — Zentik",
        start_url: "../designer.html",
        display: "standalone",
    });
    for (const icon of manifest.icons)
        expect((await request.get(new URL(icon.src, new URL(address!, page.url())).href)).ok()).toBe(true);
});

test("the site's first page names both programs", async ({ page }) => {
    await page.goto("./");
    await page.getByRole("link", { name: "Colour code picker" }).click();
    await expect(page).toHaveURL(/picker\.html$/);
});

test.describe("the site kept by its worker", () => {
    let site: string;
    let server: { address(): { port: number }; close(): void };
    test.beforeEach(async () => {
        // A copy of its own, so that a new version can be published into it.
        site = mkdtempSync(join(tmpdir(), "zentik-site-"));
        cpSync(process.env.ZENTIK_SITE!, site, { recursive: true });
        server = await serveSite(site);
    });
    test.afterEach(() => {
        server.close();
        rmSync(site, { recursive: true, force: true });
    });

    test("opens without a network once visited, and takes a new version when one is published", async ({
        page,
        context,
    }) => {
        const address = `http://127.0.0.1:${server.address().port}/designer.html`;
        await page.goto(address);
        await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload();
        await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
        await context.setOffline(true);
        await page.reload();
        await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
        await page.getByRole("textbox", { name: "Enter a name" }).fill("Offline");
        await expect(code(page)).toHaveValue("Offline");
        await context.setOffline(false);

        // A new version: another worker (its version changes with the site) and another page.
        const worker = join(site, "service_worker.js");
        writeFileSync(
            worker,
            readFileSync(worker, "utf8").replace(/zentik-[0-9a-f]{12}/, "zentik-000000000000"),
        );
        for (const suffix of [".br", ".gz"]) rmSync(worker + suffix, { force: true });
        const html = join(site, "designer.html");
        writeFileSync(html, readFileSync(html, "utf8").replace("<main", '<p id="new-version">new</p><main'));
        for (const suffix of [".br", ".gz"]) rmSync(html + suffix, { force: true });
        await expect(async () => {
            await page.reload();
            await expect(page.locator("#new-version")).toHaveCount(1, { timeout: 1000 });
        }).toPass({ timeout: 20_000 });
    });

    test("keeps every face the preview and the controls may use, also those a first visit never used", async ({
        page,
        context,
    }) => {
        // A machine without the designed faces or their stand-ins, as a phone is: the site's own come.
        const css = join(site, "designer.css");
        writeFileSync(css, readFileSync(css, "utf8").replace(/local\("[^"]*"\),\s*/g, ""));
        for (const suffix of [".br", ".gz"]) rmSync(css + suffix, { force: true });
        await page.goto(`http://127.0.0.1:${server.address().port}/designer.html`);
        await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
        await page.evaluate(() => navigator.serviceWorker.ready);
        await context.setOffline(true);
        await page.reload();
        await expect(page.locator("main")).toHaveAttribute("aria-busy", "false");
        await page
            .getByRole("combobox", { name: "Choice of operation" })
            .selectOption({ label: "Text style" });
        const boxes = ["Bold", "Italic", "Wide", "Narrow"];
        for (const ticked of [
            ["Bold"],
            ["Italic"],
            ["Bold", "Italic"],
            ["Wide"],
            ["Wide", "Italic"],
            ["Narrow"],
            ["Narrow", "Italic"],
        ])
            for (const box of boxes)
                await page.getByRole("checkbox", { name: box }).setChecked(ticked.includes(box));
        // Every face of the site's fonts came from the worker's copy, none fell back to another.
        await expect
            .poll(() =>
                page.evaluate(() =>
                    [...document.fonts]
                        .filter((face) => face.status !== "loaded")
                        .map((face) => `${face.family} ${face.weight} ${face.style}: ${face.status}`),
                ),
            )
            .toEqual([]);
        await context.setOffline(false);
    });
});
