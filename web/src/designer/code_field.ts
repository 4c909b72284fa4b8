// The code field: the nickname code, read-only, scrolled to its start after each change, with a button
// that copies it; a paste into it loads a nickname code.
import { tr } from "../shared/texts";
import { shortcutText } from "./page_keys";

export class CodeField {
    onCopy: () => void = () => {};
    onLoad: (text: string) => void = () => {};

    constructor(
        readonly input: HTMLInputElement,
        copyButton: HTMLButtonElement,
    ) {
        const name = tr("designer::DesignerWindow", "Nickname code for the game");
        input.setAttribute("aria-label", name);
        input.title = name;
        const copy = tr("designer::SharingActions", "Copy the code (%1)", shortcutText("copyCode"));
        copyButton.title = copy;
        copyButton.setAttribute("aria-label", copy);
        copyButton.addEventListener("click", () => this.onCopy());
        input.addEventListener("paste", (event) => {
            event.preventDefault();
            this.onLoad(event.clipboardData?.getData("text/plain") ?? "");
        });
    }

    // Shows the code from its start, as a field set anew does (one without the focus does so by itself).
    show(code: string): void {
        if (this.input.value === code) return;
        this.input.value = code;
        if (document.activeElement !== this.input) return;
        this.input.setSelectionRange(0, 0);
        this.input.scrollLeft = 0;
    }
}
