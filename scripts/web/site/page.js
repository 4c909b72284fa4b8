// The site's pages speak the first of the browser's preferred languages they have, by the same rule as
// the programs; a program's page starts it in the canvas that covers the page.
"use strict";

// Every text of the pages, by language; an element shows the one its data-text names.
const zentikTexts = {
    en: {
        loading: "Loading…",
        designer: "Nickname designer",
        designerLine: "type a nickname, colour it, see it as the game shows it, and copy its code.",
        picker: "Colour code picker",
        pickerLine: "pick a colour and get its three-digit code.",
        loadHint: "Ctrl+Shift+V, or a paste into the code field, loads a nickname code.",
    },
    ru: {
        loading: "Загрузка…",
        designer: "Конструктор ника",
        designerLine: "введите ник, раскрасьте его, посмотрите, как его покажет игра, и скопируйте код.",
        picker: "Подбор кода цвета",
        pickerLine: "выберите цвет и получите его трёхзначный код.",
        loadHint: "Ctrl+Shift+V или вставка в поле кода загружает код ника.",
    },
};

function zentikLanguage() {
    for (const tag of navigator.languages || [navigator.language]) {
        const language = tag.split(/[-_]/)[0].toLowerCase();
        if (language in zentikTexts)
            return language;
    }
    return "en";
}

function zentikTranslatePage() {
    const language = zentikLanguage();
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll("[data-text]"))
        element.textContent = zentikTexts[language][element.dataset.text];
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
            hint.style.display = "block";
            window.zentikStarted = performance.now();
        },
    });
    loader.loadEmscriptenModule(module);
}
