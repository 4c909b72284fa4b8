// The note above the code field: what a load left out and the like, on one line or two; what even two
// cannot hold is counted, and the tooltip (and a screen reader) gives all of it. It stays until the
// next edit of the design. The whole of it stands in a live region, there from the start, so that a
// screen reader reads each note as it comes.
import { tr } from "../shared/texts";

// The phrases as one sentence that begins with a capital.
function sentence(phrases: readonly string[]): string {
    const joined = phrases.join("; ");
    return joined.charAt(0).toUpperCase() + joined.slice(1);
}

export class NoteLabel {
    private readonly shown: HTMLElement;
    private readonly whole: HTMLElement;

    constructor(private readonly element: HTMLElement) {
        this.shown = element.querySelector("[data-part=shown]")!;
        this.whole = element.querySelector("[data-part=whole]")!;
    }

    show(phrases: readonly string[], whole?: string): void {
        const all = whole ?? sentence(phrases);
        this.element.title = all;
        this.whole.textContent = all;
        for (let shown = phrases.length; shown > 0; --shown) {
            const kept = phrases.slice(0, shown);
            if (shown < phrases.length) kept.push(tr("designer::NoteLabel", "%1 more in the tooltip", phrases.length - shown));
            for (const lines of ["one", "two"]) {
                this.element.dataset.lines = lines;
                this.shown.textContent = sentence(kept);
                if (this.shown.scrollHeight <= this.shown.clientHeight + 1) return;
            }
        }
    }

    dismiss(): void {
        if (!this.whole.textContent) return;
        this.element.removeAttribute("title");
        this.shown.textContent = "";
        this.whole.textContent = "";
    }
}
