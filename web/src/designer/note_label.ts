// The note above the code field: what a load left out and the like, on one line or two; what even two
// cannot hold is counted, and the tooltip (and a screen reader) gives all of it. It stays until the
// next edit of the design. The whole of it stands in a live region, there from the start, so that a
// screen reader reads each note as it comes.
import { tr } from "../shared/texts";
import { chooseLines, refitOnResize } from "./line_fitting";
import { childOf } from "../shared/dom";

// The phrases as one sentence that begins with a capital.
function sentence(phrases: readonly string[]): string {
    const joined = phrases.join("; ");
    return joined.charAt(0).toUpperCase() + joined.slice(1);
}

export class NoteLabel {
    private readonly shown: HTMLElement;
    private readonly whole: HTMLElement;
    private phrases: readonly string[] = []; // those of the note shown, for choosing its lines again

    constructor(private readonly element: HTMLElement) {
        this.shown = childOf(element, "[data-part=shown]", HTMLElement);
        this.whole = childOf(element, "[data-part=whole]", HTMLElement);
        refitOnResize(element, () => this.fitPhrases());
    }

    show(phrases: readonly string[], whole?: string): void {
        const all = whole ?? sentence(phrases);
        this.element.title = all;
        this.whole.textContent = all;
        this.phrases = phrases;
        this.fitPhrases();
    }

    dismiss(): void {
        if (!this.whole.textContent) return;
        this.element.removeAttribute("title");
        this.shown.textContent = "";
        this.whole.textContent = "";
        this.phrases = [];
    }

    // As many phrases as one line or two hold, the rest counted; the window's rule.
    private fitPhrases(): void {
        const phrases = this.phrases;
        for (let shown = phrases.length; shown > 0; --shown) {
            const kept = phrases.slice(0, shown);
            if (shown < phrases.length)
                kept.push(tr("designer::NoteLabel", "%1 more in the tooltip", phrases.length - shown));
            this.shown.textContent = sentence(kept);
            if (chooseLines(this.element, this.shown)) return;
        }
    }
}
