// The designer's keys, wherever the focus is on the page (the name field's own undo included): the
// history, Fit in 45, Brighten, copying the code, the link and the picture, saving the picture, and Ctrl+Shift+V,
// which loads the nickname code the clipboard holds. A page gets the clipboard only with a paste, so
// Ctrl+Shift+V marks the paste it makes as one that loads.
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

// How long after Ctrl+Shift+V its paste may come.
const PasteWaitMs = 1000;

export class PageKeys {
    private loadingPasteUntil = 0;

    constructor(private readonly actions: PageActions) {
        document.addEventListener("keydown", (event) => this.keyPressed(event), true);
        document.addEventListener("paste", (event) => this.pasted(event), true);
    }

    private keyPressed(event: KeyboardEvent): void {
        if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
        const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
        const shift = event.shiftKey;
        const run = (action: () => void) => {
            event.preventDefault();
            event.stopPropagation();
            action();
        };
        if (key === "z" && !shift) run(() => this.actions.undo());
        else if ((key === "z" && shift) || (key === "y" && !shift)) run(() => this.actions.redo());
        else if (key === "f" && shift) run(() => this.actions.fit());
        else if (key === "b" && shift) run(() => this.actions.brighten());
        else if (key === "c" && shift) run(() => this.actions.copyCode());
        else if (key === "l" && shift) run(() => this.actions.copyLink());
        else if (key === "i" && shift) run(() => this.actions.copyPicture());
        else if (key === "s" && !shift) run(() => this.actions.savePicture());
        else if (key === "v" && shift) this.loadingPasteUntil = performance.now() + PasteWaitMs; // the paste follows
    }

    private pasted(event: ClipboardEvent): void {
        if (performance.now() > this.loadingPasteUntil) return;
        this.loadingPasteUntil = 0;
        event.preventDefault();
        event.stopPropagation();
        this.actions.loadCode(event.clipboardData?.getData("text/plain") ?? "");
    }
}
