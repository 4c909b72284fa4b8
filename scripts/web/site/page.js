// The site's pages speak the first of the browser's preferred languages they have, by the same rule as
// the programs (any Portuguese is Brazilian). A program's page fits its window to the screen, shows how
// much of the program has arrived, starts it in the page and keeps it whole as the page changes.
"use strict";

// Every text of the pages, by language; an element shows the one its data-text names. In "progress",
// {percent} and {size} stand for how much has arrived and of how much; {reason} is the browser's words.
const zentikTexts = {
    en: {
        loading: "Loading…",
        progress: "Loading… {percent} of {size}",
        megabytes: "MB",
        fetchFailed: "Could not download the program ({reason}). Check your connection and try again.",
        cannotRun: "This browser cannot run the program ({reason}). Any current browser with WebAssembly switched on can.",
        stopped: "The program stopped ({reason}).",
        retry: "Try again",
        screenReader: "Switch on screen reader support",
        designer: "Nickname designer",
        designerLine: "type a nickname, colour it, see it as the game shows it, and copy its code.",
        picker: "Colour code picker",
        pickerLine: "pick a colour and get its three-digit code.",
        loadHint: "Ctrl+Shift+V, or a paste into the code field, loads a nickname code.",
    },
    ru: {
        loading: "Загрузка…",
        progress: "Загрузка… {percent} из {size}",
        megabytes: "МБ",
        fetchFailed: "Не удалось загрузить программу ({reason}). Проверьте подключение и попробуйте ещё раз.",
        cannotRun: "Этот браузер не может запустить программу ({reason}). Подойдёт любой современный браузер с включённым WebAssembly.",
        stopped: "Программа остановилась ({reason}).",
        retry: "Попробовать ещё раз",
        screenReader: "Включить поддержку программ экранного доступа",
        designer: "Конструктор ника",
        designerLine: "введите ник, раскрасьте его, посмотрите, как его покажет игра, и скопируйте код.",
        picker: "Подбор кода цвета",
        pickerLine: "выберите цвет и получите его трёхзначный код.",
        loadHint: "Ctrl+Shift+V или вставка в поле кода загружает код ника.",
    },
    uk: {
        loading: "Завантаження…",
        progress: "Завантаження… {percent} з {size}",
        megabytes: "МБ",
        fetchFailed: "Не вдалося завантажити програму ({reason}). Перевірте з’єднання і спробуйте ще раз.",
        cannotRun: "Цей браузер не може запустити програму ({reason}). Підійде будь-який сучасний браузер з увімкненим WebAssembly.",
        stopped: "Програма зупинилася ({reason}).",
        retry: "Спробувати ще раз",
        screenReader: "Увімкнути підтримку програм зчитування з екрана",
        designer: "Конструктор ніків",
        designerLine: "введіть нік, розфарбуйте його, подивіться, як його покаже гра, і скопіюйте код.",
        picker: "Вибір коду кольору",
        pickerLine: "виберіть колір і отримайте його тризначний код.",
        loadHint: "Ctrl+Shift+V або вставлення в поле коду завантажує код ніка.",
    },
    de: {
        loading: "Wird geladen…",
        progress: "Wird geladen… {percent} von {size}",
        megabytes: "MB",
        fetchFailed: "Das Programm konnte nicht geladen werden ({reason}). Bitte die Verbindung prüfen und es erneut versuchen.",
        cannotRun: "Dieser Browser kann das Programm nicht ausführen ({reason}). Jeder aktuelle Browser mit eingeschaltetem WebAssembly kann es.",
        stopped: "Das Programm wurde beendet ({reason}).",
        retry: "Erneut versuchen",
        screenReader: "Unterstützung für Screenreader einschalten",
        designer: "Nickname-Designer",
        designerLine: "Nickname eingeben, einfärben, so sehen, wie das Spiel ihn zeigt, und den Code kopieren.",
        picker: "Farbcode-Auswahl",
        pickerLine: "eine Farbe wählen und ihren dreistelligen Code erhalten.",
        loadHint: "Strg+Umschalt+V oder Einfügen ins Codefeld lädt einen Nickname-Code.",
    },
    fr: {
        loading: "Chargement…",
        progress: "Chargement… {percent} sur {size}",
        megabytes: "Mo",
        fetchFailed: "Impossible de télécharger le programme ({reason}). Vérifiez votre connexion et réessayez.",
        cannotRun: "Ce navigateur ne peut pas exécuter le programme ({reason}). Tout navigateur récent où WebAssembly est activé le peut.",
        stopped: "Le programme s’est arrêté ({reason}).",
        retry: "Réessayer",
        screenReader: "Activer la prise en charge des lecteurs d’écran",
        designer: "Créateur de pseudos",
        designerLine: "saisissez un pseudo, colorez-le, voyez-le comme le jeu l’affiche et copiez son code.",
        picker: "Sélecteur de code couleur",
        pickerLine: "choisissez une couleur et obtenez son code à trois chiffres.",
        loadHint: "Ctrl+Maj+V, ou un collage dans le champ du code, charge un code de pseudo.",
    },
    pl: {
        loading: "Wczytywanie…",
        progress: "Wczytywanie… {percent} z {size}",
        megabytes: "MB",
        fetchFailed: "Nie udało się pobrać programu ({reason}). Sprawdź połączenie i spróbuj ponownie.",
        cannotRun: "Ta przeglądarka nie może uruchomić programu ({reason}). Wystarczy dowolna aktualna przeglądarka z włączonym WebAssembly.",
        stopped: "Program się zatrzymał ({reason}).",
        retry: "Spróbuj ponownie",
        screenReader: "Włącz obsługę czytników ekranu",
        designer: "Kreator nicków",
        designerLine: "wpisz nick, pokoloruj go, zobacz, jak pokaże go gra, i skopiuj jego kod.",
        picker: "Wybór kodu koloru",
        pickerLine: "wybierz kolor i uzyskaj jego trzycyfrowy kod.",
        loadHint: "Ctrl+Shift+V lub wklejenie do pola kodu wczytuje kod nicku.",
    },
    cs: {
        loading: "Načítání…",
        progress: "Načítání… {percent} z {size}",
        megabytes: "MB",
        fetchFailed: "Program se nepodařilo stáhnout ({reason}). Zkontrolujte připojení a zkuste to znovu.",
        cannotRun: "Tento prohlížeč program nedokáže spustit ({reason}). Stačí jakýkoli současný prohlížeč se zapnutým WebAssembly.",
        stopped: "Program se zastavil ({reason}).",
        retry: "Zkusit znovu",
        screenReader: "Zapnout podporu čteček obrazovky",
        designer: "Návrhář přezdívek",
        designerLine: "zadejte přezdívku, obarvěte ji, podívejte se, jak ji ukáže hra, a zkopírujte její kód.",
        picker: "Výběr kódu barvy",
        pickerLine: "vyberte barvu a získejte její trojmístný kód.",
        loadHint: "Ctrl+Shift+V nebo vložení do pole kódu načte kód přezdívky.",
    },
    es: {
        loading: "Cargando…",
        progress: "Cargando… {percent} de {size}",
        megabytes: "MB",
        fetchFailed: "No se pudo descargar el programa ({reason}). Comprueba la conexión y vuelve a intentarlo.",
        cannotRun: "Este navegador no puede ejecutar el programa ({reason}). Sirve cualquier navegador actual con WebAssembly activado.",
        stopped: "El programa se detuvo ({reason}).",
        retry: "Reintentar",
        screenReader: "Activar la compatibilidad con lectores de pantalla",
        designer: "Diseñador de nicks",
        designerLine: "escribe un nick, coloréalo, míralo como lo muestra el juego y copia su código.",
        picker: "Selector de código de color",
        pickerLine: "elige un color y obtén su código de tres dígitos.",
        loadHint: "Ctrl+Mayús+V, o pegar en el campo del código, carga un código de nick.",
    },
    pt: {
        loading: "Carregando…",
        progress: "Carregando… {percent} de {size}",
        megabytes: "MB",
        fetchFailed: "Não foi possível baixar o programa ({reason}). Verifique a conexão e tente novamente.",
        cannotRun: "Este navegador não consegue executar o programa ({reason}). Qualquer navegador atual com WebAssembly ativado consegue.",
        stopped: "O programa parou ({reason}).",
        retry: "Tentar novamente",
        screenReader: "Ativar o suporte a leitores de tela",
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

function zentikLocale() {
    const language = zentikLanguage();
    return language === "pt" ? "pt-BR" : language;
}

function zentikText(name, values = {}) {
    return zentikTexts[zentikLanguage()][name].replace(/\{(\w+)\}/g, (_, key) => values[key]);
}

// Translates the page's texts and, for a program's page, its title ("Nickname designer — Zentik").
function zentikTranslatePage() {
    document.documentElement.lang = zentikLocale();
    for (const element of document.querySelectorAll("[data-text]"))
        element.textContent = zentikText(element.dataset.text);
    const program = document.body.dataset.program;
    if (program)
        document.title = `${zentikText(program)} — Zentik`;
}

// On a screen narrower than the program's window with its margins (a phone held upright), the page is
// laid out that wide, and the browser shows all of it scaled down to the screen; the player may zoom in.
function zentikFitViewport(width) {
    if (Math.min(screen.width, innerWidth) < width)
        document.querySelector("meta[name=viewport]").content = `width=${width}`;
}

function zentikMegabytes(bytes) {
    const number = new Intl.NumberFormat(zentikLocale(), {minimumFractionDigits: 1, maximumFractionDigits: 1});
    return `${number.format(bytes / 1048576)}\u00a0${zentikText("megabytes")}`;
}

// The status over the page while the program loads, or what went wrong, with a way to try again. Once
// the program shows, only a failure brings it back (the last of the progress can come after).
const zentikStatus = {
    done: false,
    show(text, {fraction = null, failed = false} = {}) {
        if (this.done && !failed)
            return;
        const status = document.querySelector("#status");
        const bar = document.querySelector("#progress");
        status.hidden = false;
        status.classList.toggle("failed", failed);
        status.setAttribute("role", failed ? "alert" : "status");
        document.querySelector("#statusText").textContent = text;
        bar.hidden = failed;
        if (fraction === null)
            bar.removeAttribute("value");
        else
            bar.value = fraction;
        document.querySelector("#retry").hidden = !failed;
    },
    hide() {
        this.done = true;
        document.querySelector("#status").hidden = true;
    },
};

// Fetches the program's module and compiles it as it arrives, telling how much has come. The size
// shown is what travels: the compressed file's where the server sends one, else the module's own.
async function zentikFetchModule(url, moduleSize, progress) {
    const response = await fetch(url);
    if (!response.ok)
        throw new Error(`${response.status} ${response.statusText}`.trim());
    const length = Number(response.headers.get("Content-Length")) || 0;
    const compressed = response.headers.get("Content-Encoding");
    const travelling = length || moduleSize;
    const expected = compressed ? moduleSize : travelling;
    const reader = response.body.getReader();
    let received = 0;
    progress(0, travelling);
    const counted = new ReadableStream({
        async pull(controller) {
            const {done, value} = await reader.read();
            if (done) {
                controller.close();
                return;
            }
            received += value.byteLength;
            progress(Math.min(received / expected, 1), travelling);
            controller.enqueue(value);
        },
    });
    return new Response(counted, {headers: {"Content-Type": "application/wasm"}});
}

function zentikLoadScript(url) {
    return new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = url;
        script.onload = resolve;
        script.onerror = () => reject(new Error(url));
        document.head.appendChild(script);
    });
}

// A browser passes Ctrl+Shift+V to a page as a paste, as it does Ctrl+V, and Qt tells neither apart
// from a paste into whichever field has the focus: each paste goes to the program first, with which key
// made it (the designer loads a code pasted with Ctrl+Shift+V or into the code field), and on to Qt
// when the program leaves it.
function zentikTakePastes(instance) {
    let shift = false;
    window.addEventListener("keydown", (event) => {
        if ((event.ctrlKey || event.metaKey) && event.code === "KeyV")
            shift = event.shiftKey;
    }, true);
    window.addEventListener("paste", (event) => {
        const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
        const meantToLoadCode = shift;
        shift = false;
        if (instance.zentikPaste(text, meantToLoadCode)) {
            event.preventDefault();
            event.stopImmediatePropagation();
        }
    }, true);
}

// A fragment the player changes in the address (or a link to the same page) does not load the page again:
// the program is told. The program's own changes of it (history.replaceState) fire no such event.
function zentikFollowAddress(instance) {
    window.addEventListener("hashchange", () => instance.zentikAddressChanged(location.href));
}

// When the window that had the page's focus goes away (a menu closed by Escape), the browser leaves the
// focus nowhere, and no key would reach the program until a click. It goes back to Qt's text input,
// through which Qt's page platform takes every key while any control has the focus.
function zentikKeepKeyboard(screen) {
    document.addEventListener("focusout", (event) => {
        if (event.relatedTarget || !screen.contains(event.target))
            return;
        setTimeout(() => {
            if (document.activeElement && document.activeElement !== document.body)
                return;
            const qtInput = [...document.body.children].find((e) => e["data-qinputcontext"] !== undefined);
            if (qtInput)
                qtInput.focus();
        });
    }, true);
}

// Qt's page platform notices a change of the pixel density only with a change of the page's size (a
// move to another monitor changes the density alone): it is told at once, and the windows repainted.
function zentikFollowDensity(instance) {
    const watch = () => {
        matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
            instance.qtResizeAllScreens(null);
            watch();
        }, {once: true});
    };
    watch();
}

// Qt's button that switches its screen reader support on is hidden from sight, found by screen
// readers, and named in English: here it speaks the page's language.
function zentikNameScreenReaderButton(screen) {
    const name = () => {
        const root = screen.querySelector("#qt-shadow-container")?.shadowRoot;
        const text = zentikText("screenReader");
        for (const button of root ? root.querySelectorAll("button.hidden-visually-read-by-screen-reader") : []) {
            if (button.textContent !== text) // which would tell the observer again
                button.textContent = text;
        }
        return root;
    };
    const root = name();
    if (root)
        new MutationObserver(name).observe(root, {childList: true, subtree: true});
}

// Qt draws its dialogs' title bars in a face most systems lack, and in the page's light text colour on
// its light bar: the page's own face instead, dark.
function zentikStyleTitleBars(screen) {
    const root = screen.querySelector("#qt-shadow-container")?.shadowRoot;
    if (!root)
        return;
    const style = document.createElement("style");
    style.textContent =
        ".title-bar .window-name { font: 13px/18px \"DejaVu Sans\", Verdana, sans-serif; color: #202020; }";
    root.appendChild(style);
}

async function zentikStart(module, moduleSize) {
    zentikTranslatePage();
    const screen = document.querySelector("#screen");
    const hint = document.querySelector("#hint");
    document.querySelector("#retry").onclick = () => location.reload();
    zentikStatus.show(zentikText("loading"));
    if (typeof WebAssembly !== "object") {
        zentikStatus.show(zentikText("cannotRun", {reason: "WebAssembly"}), {failed: true});
        return;
    }
    let wasm;
    try {
        await zentikLoadScript(`${module}.js`);
        wasm = await zentikFetchModule(`${module}.wasm`, moduleSize, (fraction, size) => {
            const percent = new Intl.NumberFormat(zentikLocale(), {style: "percent"}).format(fraction);
            zentikStatus.show(zentikText("progress", {percent, size: zentikMegabytes(size)}), {fraction});
        });
    } catch (error) {
        zentikStatus.show(zentikText("fetchFailed", {reason: error.message}), {failed: true});
        return;
    }
    let compiled;
    try {
        compiled = await WebAssembly.compileStreaming(wasm);
    } catch (error) {
        // A connection lost while the module streams in fails its compilation as a network error.
        const lost = error instanceof TypeError;
        zentikStatus.show(zentikText(lost ? "fetchFailed" : "cannotRun", {reason: error.message}), {failed: true});
        return;
    }
    // Emscripten makes the configuration the module: Qt's functions for the page appear on it.
    const instance = {
        qt: {
            module: Promise.resolve(compiled),
            entryFunction: window[`${module}_entry`],
            containerElements: [screen],
            // The programs read the preferred languages as a desktop gives them.
            environment: {
                LANGUAGE: (navigator.languages || [navigator.language]).map((t) => t.replace("-", "_")).join(":"),
            },
            onLoaded: () => {
                zentikStatus.hide();
                hint.hidden = false;
                window.zentikStarted = performance.now();
            },
            onExit: (exit) => {
                window.zentikExited = true;
                if (exit.crashed)
                    zentikStatus.show(zentikText("stopped", {reason: exit.text}), {failed: true});
            },
        },
    };
    try {
        await qtLoad(instance);
        zentikTakePastes(instance);
        zentikFollowAddress(instance);
        zentikKeepKeyboard(screen);
        zentikFollowDensity(instance);
        zentikNameScreenReaderButton(screen);
        zentikStyleTitleBars(screen);
    } catch (error) {
        if (!window.zentikExited) {
            window.zentikExited = true;
            zentikStatus.show(zentikText("cannotRun", {reason: error.message}), {failed: true});
        }
    }
}
