// The designer's keys, wherever the focus is on the page (the name field's own undo included): the
// history, Fit in 45, Brighten, copying the code, the link and the picture, saving the picture, and the
// key that loads the nickname code the clipboard holds. A page gets the clipboard only with a paste, so
// that key marks the paste it makes as one that loads. One table holds them all: the keys dispatch from
// it, and every tooltip, menu item and note names its key from it. On a Mac they take ⌘ where elsewhere
// they take Ctrl, and say so as a Mac's menus do.
import { tr } from "../shared/texts";

export interface PageActions {
    undo(): void;
    redo(): void;
    fit(): void;
    brighten(): void;
    copyCode(): void;
    copyLink(): void;
    copyPicture(): void;
    savePicture(): void;
    loadCode(text: string): void;
}

export type KeyAction = keyof PageActions;

// Each key goes with Ctrl (⌘ on a Mac), and Shift where it says; the first of an action's keys is the one
// its texts name.
interface Shortcut {
    readonly action: KeyAction;
    readonly key: string; // event.key of a Latin letter, in capitals
    readonly shift: boolean;
}

const Shortcuts: readonly Shortcut[] = [
    { action: "undo", key: "Z", shift: false },
    { action: "redo", key: "Z", shift: true },
    { action: "redo", key: "Y", shift: false },
    { action: "fit", key: "F", shift: true },
    { action: "brighten", key: "B", shift: true },
    { action: "copyCode", key: "C", shift: true },
    { action: "copyLink", key: "L", shift: true },
    { action: "copyPicture", key: "I", shift: true },
    { action: "savePicture", key: "S", shift: false },
    { action: "loadCode", key: "V", shift: true },
];

// What the browser says of its system: userAgentData where it has that, its platform otherwise.
function onMac(): boolean {
    const data = (navigator as Navigator & { userAgentData?: { platform: string } }).userAgentData;
    // eslint-disable-next-line @typescript-eslint/no-deprecated -- what browsers without userAgentData still say
    return /^mac/i.test(data?.platform || navigator.platform);
}

const mac = onMac();

// The key an action's texts name: "Ctrl+Shift+F" with the keys' names as the language's keyboards print
// them ("Strg+Umschalt+F"), or on a Mac "⇧⌘F".
export function shortcutText(action: KeyAction): string {
    const shortcut = Shortcuts.find((candidate) => candidate.action === action);
    if (!shortcut) throw new Error(`no key for ${action}`);
    return mac
        ? `${shortcut.shift ? "⇧" : ""}⌘${shortcut.key}`
        : [tr("Page", "Ctrl"), ...(shortcut.shift ? [tr("Page", "Shift")] : []), shortcut.key].join("+");
}

// How long after the loading key its paste may come.
const PasteWaitMs = 1000;

export class PageKeys {
    private loadingPasteUntil = 0;

    constructor(private readonly actions: PageActions) {
        document.addEventListener("keydown", (event) => this.keyPressed(event), true);
        document.addEventListener("paste", (event) => this.pasted(event), true);
    }

    private keyPressed(event: KeyboardEvent): void {
        if (!(mac ? event.metaKey : event.ctrlKey) || event.altKey || event.key.length !== 1) return;
        const key = event.key.toUpperCase();
        const shortcut = Shortcuts.find(
            (candidate) => candidate.key === key && candidate.shift === event.shiftKey,
        );
        if (!shortcut) return;
        if (shortcut.action === "loadCode") {
            this.loadingPasteUntil = performance.now() + PasteWaitMs; // the paste follows
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        this.actions[shortcut.action]();
    }

    private pasted(event: ClipboardEvent): void {
        if (performance.now() > this.loadingPasteUntil) return;
        this.loadingPasteUntil = 0;
        event.preventDefault();
        event.stopPropagation();
        this.actions.loadCode(event.clipboardData?.getData("text/plain") ?? "");
    }
}
