// What both pages do first: the language and the page's own texts, the model from WebAssembly (saying in
// words what failed, with a retry), and the offline copy of the site.
import { chooseLanguage, tr } from "./texts";
import { byId, childOf } from "./dom";

export interface PageTexts {
    manifest: string; // the page's name in the site's manifests: "designer", "picker"
    title: string;
    heading: string;
    line?: (line: HTMLElement) => void;
}

export function startPage(texts: () => PageTexts): void {
    const language = chooseLanguage();
    const page = texts();
    document.title = page.title;
    // The manifest in the page's language, for a browser that installs the page as an app.
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = `manifests/${page.manifest}.${language}.webmanifest`;
    document.head.append(manifest);
    const heading = document.getElementById("page-title");
    if (heading) heading.textContent = page.heading;
    const line = document.getElementById("page-line");
    if (line && page.line) page.line(line);
}

// Runs start, which loads the model and shows the page; a failure says why, in words, with a retry.
export async function withModel<Model>(
    load: () => Promise<Model>,
    show: (model: Model) => void | Promise<void>,
): Promise<void> {
    const failure = byId("load-failure");
    let model: Model;
    try {
        if (typeof WebAssembly !== "object") throw new Error(tr("Page", "this browser has no WebAssembly"));
        model = await load();
    } catch (error) {
        const reason = error instanceof Error ? error.message : String(error);
        failure.replaceChildren(
            tr("Page", "The page could not start (%1). Check your connection and try again.", reason),
            " ",
        );
        const retry = document.createElement("button");
        retry.type = "button";
        retry.textContent = tr("Page", "Try again");
        retry.addEventListener("click", () => location.reload());
        failure.append(retry);
        failure.hidden = false;
        markShown();
        return;
    }
    await show(model);
    markShown();
    // Only now: the worker's first copy of the site would otherwise take the processor from the start.
    keepOffline();
}

// Shows the page's controls, which stay hidden while it starts; a page that must focus one calls it
// first, since a hidden control takes no focus.
export function markShown(): void {
    childOf(document, "main", HTMLElement).setAttribute("aria-busy", "false");
}

// The site's files kept by a service worker of its own, so that a second visit opens at once and the
// pages work without a network; never the player's designs, which live only in the page's address.
function keepOffline(): void {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("service_worker.js").catch(() => undefined);
    // What the page fetched before a worker was there to keep it (its pictures and fonts): once the page
    // has loaded, the worker keeps that too; what it fetches later passes through the worker.
    const loaded = new Promise<void>((done) =>
        document.readyState === "complete"
            ? done()
            : window.addEventListener("load", () => done(), { once: true }),
    );
    void Promise.all([navigator.serviceWorker.ready, loaded]).then(([registration]) =>
        registration.active?.postMessage({
            keep: performance.getEntriesByType("resource").map((entry) => entry.name),
        }),
    );
}
