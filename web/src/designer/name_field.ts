// The nickname field: held to the 45 units the design has slots for and never half a pair (the model
// says how much a name holds), it says what made each change (typing, a paste, a symbol put in), keeps
// its selection when the focus leaves it, so that a symbol chosen in the list replaces what was
// selected, and tells when what is pasted into it looks like a nickname code. Its own undo is the
// page's: the browser's would bypass the design's history.
import type { DesignerModel, EditKind } from "./designer_model";

export class NameField {
    onChange: (text: string, kind: EditKind) => void = () => {};
    onCodePasted: () => void = () => {};
    onUndo: (redo: boolean) => void = () => {};

    private text: string;
    private selectionWhenLeft = { start: 0, end: 0 };

    constructor(
        readonly input: HTMLInputElement,
        private readonly model: DesignerModel,
        text: string,
    ) {
        this.text = text;
        input.value = text;
        input.addEventListener("beforeinput", (event) => {
            // The field's own undo and redo (its context menu's) are the design's.
            if (event.inputType === "historyUndo" || event.inputType === "historyRedo") {
                event.preventDefault();
                this.onUndo(event.inputType === "historyRedo");
            }
        });
        input.addEventListener("input", (event) =>
            this.edited(event instanceof InputEvent ? event.inputType : ""),
        );
        input.addEventListener("paste", (event) => {
            const pasted = event.clipboardData?.getData("text/plain") ?? "";
            // Said once the paste has gone in, which as an edit would take the note away.
            if (model.looksLikeNickCode(pasted)) setTimeout(() => this.onCodePasted());
        });
        input.addEventListener("blur", () => {
            this.selectionWhenLeft = { start: input.selectionStart ?? 0, end: input.selectionEnd ?? 0 };
        });
    }

    // Shows the design's text (after a load or a step of the history), the cursor at its end.
    show(text: string): void {
        if (text === this.text && this.input.value === text) return;
        this.text = text;
        this.input.value = text;
    }

    // Puts a symbol in place of the selection (the one the field had when it lost the focus), as typing
    // it would, and takes the focus. A full field takes nothing: false.
    insertSymbol(symbol: string): boolean {
        const focused = document.activeElement === this.input;
        const length = this.text.length;
        const start = Math.min(
            focused ? (this.input.selectionStart ?? length) : this.selectionWhenLeft.start,
            length,
        );
        const end = Math.min(
            focused ? (this.input.selectionEnd ?? length) : this.selectionWhenLeft.end,
            length,
        );
        const after = this.text.slice(0, start) + symbol + this.text.slice(end);
        const held = this.model.holdNameEdit(this.text, after, start + symbol.length);
        this.input.focus();
        if (!held) {
            this.input.setSelectionRange(start, end);
            return false;
        }
        this.take(held.text, held.cursor, this.model.EditKind.SymbolInsertion);
        return true;
    }

    private edited(inputType: string): void {
        const after = this.input.value;
        const cursor = this.input.selectionEnd ?? after.length;
        const held = this.model.holdNameEdit(this.text, after, cursor);
        if (!held) {
            // Full: what was added goes, the cursor stays where it was put.
            const back = cursor - (after.length - this.text.length);
            this.input.value = this.text;
            this.input.setSelectionRange(back, back);
            return;
        }
        const pasted = inputType === "insertFromPaste" || inputType === "insertFromDrop";
        this.take(held.text, held.cursor, pasted ? this.model.EditKind.Paste : this.model.EditKind.Typing);
    }

    private take(text: string, cursor: number, kind: EditKind): void {
        if (this.input.value !== text) this.input.value = text;
        const moved = this.input.selectionStart !== cursor || this.input.selectionEnd !== cursor;
        if (moved && document.activeElement === this.input) this.input.setSelectionRange(cursor, cursor);
        const changed = text !== this.text;
        this.text = text;
        if (changed) this.onChange(text, kind);
    }
}
