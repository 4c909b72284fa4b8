// Loading a nickname code without the keys: the phone's button and the wide page's menus read the
// clipboard where the browser lets a page do so; where it does not (the player refused, or the browser
// has no such reading), a small field takes the code by a paste or by typing. What they load, and the
// notes on it, are the loading key's.
import type { MenuItem } from "../shared/context_menu";
import { element } from "../shared/dom";
import { tr } from "../shared/texts";
import { shortcutText } from "./page_keys";

export function loadCodeCaption(): string {
    return tr("designer::DesignerWindow", "Paste nickname code");
}

// The page's line under the window and the notes name the way this device has to load a code: the
// button for a finger, the key on a wide screen.
export function loadCodeLine(finger: boolean): string {
    if (finger) return tr("Page", "The “%1” button loads a code from the clipboard.", loadCodeCaption());
    return tr("Page", "%1, or a paste into the code field, loads a nickname code.", shortcutText("loadCode"));
}

// The note on a code pasted into the name field as text.
export function codePastedAsTextNote(finger: boolean): string {
    if (finger) return tr("Page", "looks like a nickname code: the “%1” button loads it", loadCodeCaption());
    return tr(
        "designer::DesignerWindow",
        "looks like a nickname code: %1 loads it",
        shortcutText("loadCode"),
    );
}

// Where the text came from, for the note when it holds no code.
export type CodeSource = "clipboard" | "field";

export class CodeLoader {
    onLoad: (text: string, source: CodeSource) => void = () => {};
    private field: HTMLDialogElement | undefined;

    constructor(button: HTMLButtonElement) {
        button.textContent = loadCodeCaption();
        button.addEventListener("click", () => this.load());
    }

    // The item that loads a code, for a context menu.
    menuItem(): MenuItem {
        return { text: loadCodeCaption(), shortcut: shortcutText("loadCode"), run: () => this.load() };
    }

    load(): void {
        const clipboard = navigator.clipboard as Clipboard | undefined;
        if (typeof clipboard?.readText !== "function") {
            this.openField();
            return;
        }
        clipboard.readText().then(
            (text) => this.onLoad(text, "clipboard"),
            () => this.openField(),
        );
    }

    // A modal field to paste the code into: a paste loads at once, typed text on Load (or Enter);
    // Escape and Cancel close it. Closing, the dialog gives the focus back to where it was.
    private openField(): void {
        if (this.field?.open) return;
        const input = element("input", {
            type: "text",
            id: "paste-code-field",
            autocomplete: "off",
            spellcheck: false,
        });
        input.setAttribute("autocapitalize", "off");
        const label = element(
            "label",
            { htmlFor: input.id, id: "paste-code-label" },
            tr("Page", "Paste the nickname code here"),
        );
        const load = element("button", { type: "submit", className: "push" }, tr("Page", "Load"));
        const cancel = element("button", { type: "button", className: "push" }, tr("Page", "Cancel"));
        const form = element(
            "form",
            {},
            label,
            input,
            element("div", { className: "paste-code-buttons" }, load, cancel),
        );
        const dialog = element("dialog", { className: "paste-code" }, form);
        dialog.setAttribute("aria-labelledby", label.id);
        let loaded: string | undefined;
        const finish = (text?: string) => {
            loaded = text;
            dialog.close();
        };
        form.addEventListener("submit", (event) => {
            event.preventDefault();
            finish(input.value);
        });
        input.addEventListener("paste", (event) => {
            event.preventDefault();
            finish(event.clipboardData?.getData("text/plain") ?? "");
        });
        cancel.addEventListener("click", () => finish());
        dialog.addEventListener("close", () => {
            dialog.remove();
            if (loaded !== undefined) this.onLoad(loaded, "field");
        });
        document.body.append(dialog);
        this.field = dialog;
        dialog.showModal();
        input.focus();
    }
}
