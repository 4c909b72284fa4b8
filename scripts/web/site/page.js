// The site's pages speak the first of the browser's preferred languages they have, by the same rule as
// the programs (any Portuguese is Brazilian); a program's page starts it in the canvas that covers the
// page.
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
    uk: {
        loading: "Завантаження…",
        designer: "Конструктор ніків",
        designerLine: "введіть нік, розфарбуйте його, подивіться, як його покаже гра, і скопіюйте код.",
        picker: "Вибір коду кольору",
        pickerLine: "виберіть колір і отримайте його тризначний код.",
        loadHint: "Ctrl+Shift+V або вставлення в поле коду завантажує код ніка.",
    },
    de: {
        loading: "Wird geladen…",
        designer: "Nickname-Designer",
        designerLine: "Nickname eingeben, einfärben, so sehen, wie das Spiel ihn zeigt, und den Code kopieren.",
        picker: "Farbcode-Auswahl",
        pickerLine: "eine Farbe wählen und ihren dreistelligen Code erhalten.",
        loadHint: "Strg+Umschalt+V oder Einfügen ins Codefeld lädt einen Nickname-Code.",
    },
    fr: {
        loading: "Chargement…",
        designer: "Créateur de pseudos",
        designerLine: "saisissez un pseudo, colorez-le, voyez-le comme le jeu l’affiche et copiez son code.",
        picker: "Sélecteur de code couleur",
        pickerLine: "choisissez une couleur et obtenez son code à trois chiffres.",
        loadHint: "Ctrl+Maj+V, ou un collage dans le champ du code, charge un code de pseudo.",
    },
    pl: {
        loading: "Wczytywanie…",
        designer: "Kreator nicków",
        designerLine: "wpisz nick, pokoloruj go, zobacz, jak pokaże go gra, i skopiuj jego kod.",
        picker: "Wybór kodu koloru",
        pickerLine: "wybierz kolor i uzyskaj jego trzycyfrowy kod.",
        loadHint: "Ctrl+Shift+V lub wklejenie do pola kodu wczytuje kod nicku.",
    },
    cs: {
        loading: "Načítání…",
        designer: "Návrhář přezdívek",
        designerLine: "zadejte přezdívku, obarvěte ji, podívejte se, jak ji ukáže hra, a zkopírujte její kód.",
        picker: "Výběr kódu barvy",
        pickerLine: "vyberte barvu a získejte její trojmístný kód.",
        loadHint: "Ctrl+Shift+V nebo vložení do pole kódu načte kód přezdívky.",
    },
    es: {
        loading: "Cargando…",
        designer: "Diseñador de nicks",
        designerLine: "escribe un nick, coloréalo, míralo como lo muestra el juego y copia su código.",
        picker: "Selector de código de color",
        pickerLine: "elige un color y obtén su código de tres dígitos.",
        loadHint: "Ctrl+Mayús+V, o pegar en el campo del código, carga un código de nick.",
    },
    pt: {
        loading: "Carregando…",
        designer: "Criador de nicks",
        designerLine: "digite um nick, colora-o, veja-o como o jogo o mostra e copie o código.",
        picker: "Seletor de código de cor",
        pickerLine: "escolha uma cor e obtenha seu código de três dígitos.",
        loadHint: "Ctrl+Shift+V, ou colar no campo do código, carrega um código de nick.",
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
    document.documentElement.lang = language === "pt" ? "pt-BR" : language;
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
