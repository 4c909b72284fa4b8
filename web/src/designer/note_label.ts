// The note above the code field: what a load left out and the like, on one line or two; what even two
// cannot hold is counted, and the tooltip (and a screen reader) gives all of it. It stays until the
// next edit of the design. The whole of it stands in a live region, there from the start, so that a
// screen reader reads each note as it comes. What the note offers to do (bring a deleted look back, save
// a linked one) is a button at its end.
import { tr } from "../shared/texts";
import { chooseLines, refitOnResize } from "./line_fitting";
import { childOf, element as make } from "../shared/dom";

// The phrases as one sentence that begins with a capital.
function sentence(phrases: readonly string[]): string {
    const joined = phrases.join("; ");
    return joined.charAt(0).toUpperCase() + joined.slice(1);
}

export class NoteLabel {
    private readonly shown: HTMLElement;
    private readonly whole: HTMLElement;
    private readonly offer: HTMLButtonElement;
    private phrases: readonly string[] = []; // those of the note shown, for choosing its lines again
    private offered: (() => void) | undefined;

    constructor(private readonly element: HTMLElement) {
        this.shown = childOf(element, "[data-part=shown]", HTMLElement);
        this.whole = childOf(element, "[data-part=whole]", HTMLElement);
        this.offer = make("button", { type: "button", className: "note-offer", hidden: true });
        this.offer.addEventListener("click", () => this.offered?.());
        element.append(this.offer);
        refitOnResize(element, () => this.fitPhrases());
    }

    // The button the note offers, with its caption; null: none.
    showOffer(offer: { text: string; run: () => void } | null): void {
        this.offered = offer?.run;
        if (this.offer.hidden === !offer && this.offer.textContent === (offer?.text ?? "")) return;
        const hadFocus = document.activeElement === this.offer;
        this.offer.hidden = !offer;
        this.offer.textContent = offer?.text ?? "";
        // Its work done, the focus goes on with the code field, the next control.
        if (hadFocus && !offer) this.element.nextElementSibling?.querySelector("input")?.focus();
        this.fitPhrases();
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
