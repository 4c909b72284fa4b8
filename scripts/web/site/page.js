// The site's pages speak the first of the browser's preferred languages they have, Russian or English,
// by the same rule as the programs; a program's page starts it in the canvas that covers the page.
"use strict";

function zentikLanguage() {
    for (const tag of navigator.languages || [navigator.language]) {
        const language = tag.split(/[-_]/)[0].toLowerCase();
        if (language === "ru" || language === "en")
            return language;
    }
    return "en";
}

// Fills every element that has data-en and data-ru with the text of the page's language.
function zentikTranslatePage() {
    const language = zentikLanguage();
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll("[data-" + language + "]"))
        element.innerHTML = element.dataset[language];
}

function zentikStart(module) {
    zentikTranslatePage();
    const canvas = document.querySelector("#screen");
    const status = document.querySelector("#status");
    const hint = document.querySelector("#hint");
    // A browser passes Ctrl+Shift+V to a page as a paste, as it does Ctrl+V: the program asks which it was.
    window.zentikPasteLoadsCode = false;
    window.addEventListener("keydown", (event) => {
        if ((event.ctrlKey || event.metaKey) && event.code === "KeyV")
            window.zentikPasteLoadsCode = event.shiftKey;
    }, true);
    const loading = status.textContent;
    const loader = QtLoader({
        canvasElements: [canvas],
        // The programs read the preferred languages as a desktop gives them.
        environment: { LANGUAGE: (navigator.languages || [navigator.language]).map((t) => t.replace("-", "_")).join(":") },
        showLoader: () => { status.style.display = "flex"; status.textContent = loading; },
        showError: (text) => {
            window.zentikExited = true;
            status.style.display = "flex";
            status.textContent = text;
        },
        showExit: () => {
            window.zentikExited = true;
            status.style.display = "flex";
            status.textContent = "";
        },
        showCanvas: () => {
            status.style.display = "none";
            if (hint)
                hint.style.display = "block";
            window.zentikStarted = performance.now();
        },
    });
    loader.loadEmscriptenModule(module);
}
