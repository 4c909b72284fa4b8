// The counter under the preview: the code's length against the limit, or what was just done ("Copied",
// "Saved: name.png") until the next edit, as the window's does, and for two seconds at most. The line is
// a polite live region, so that a screen reader hears each. A sign stands on one line: one too long for it
// gives way in its middle, as in the window, and its tooltip and a screen reader have it whole.
import { element, parentOf } from "../shared/dom";
import { tr } from "../shared/texts";

export class CounterLine {
    // The sign's time is up: the view model says when the count comes back.
    onSignTimeUp: () => void = () => {};
    private count = "";
    private sign: string | undefined;
    private signTimer: number | undefined;
    private room = 0;

    constructor(
        private readonly line: HTMLElement,
        private readonly limit: number,
        private readonly signShownMs: number,
    ) {
        line.title = tr("designer::CounterLine", "Length of the nickname code");
        // A phone turned or a window resized gives a sign another room.
        const designer = parentOf(line);
        new ResizeObserver(() => {
            if (designer.clientWidth === this.room) return;
            this.room = designer.clientWidth;
            if (this.sign !== undefined) this.show(this.sign);
        }).observe(designer);
    }

    // Counts a code of that many units, with a warning when it is over the limit; a sign still standing
    // keeps its place until it goes.
    showCount(codeLength: number, overLimit: boolean): void {
        this.count = overLimit
            ? tr("designer::CounterLine", "Warning! Character limit exceeded (%1/%2)", codeLength, this.limit)
            : tr("designer::CounterLine", "Character limit (%1/%2)", codeLength, this.limit);
        if (this.sign === undefined) this.show(this.count);
    }

    showSign(sign: string): void {
        window.clearTimeout(this.signTimer);
        // The line keeps the height the count had (two lines of it on a narrow phone), so that a sign on
        // one moves nothing under it.
        if (this.sign === undefined)
            this.line.style.minHeight = `${this.line.getBoundingClientRect().height}px`;
        this.sign = sign;
        this.show(sign);
        this.signTimer = window.setTimeout(() => this.onSignTimeUp(), this.signShownMs);
    }

    // The count comes back.
    endSign(): void {
        if (this.sign === undefined) return;
        window.clearTimeout(this.signTimer);
        this.sign = undefined;
        this.line.style.minHeight = "";
        this.show(this.count);
    }

    private show(text: string): void {
        const sign = this.sign !== undefined;
        this.line.toggleAttribute("data-sign", sign);
        // The count unchanged is not read out again; a sign is, since it tells of something done again.
        if (!sign && this.line.textContent === text && this.line.childElementCount === 0) return;
        this.line.textContent = text;
        if (!sign || this.fits()) return;
        // Shown cut, heard and hovered whole.
        const shown = element("span", { title: text }, this.elided(text));
        shown.setAttribute("aria-hidden", "true");
        this.line.replaceChildren(shown, element("span", { className: "visually-hidden" }, text));
    }

    private fits(): boolean {
        return this.line.scrollWidth <= this.line.clientWidth;
    }

    // As much of the text's start and end as the line holds, an ellipsis between them, never splitting
    // a character (an emoji included).
    private elided(text: string): string {
        const characters = [...new Intl.Segmenter().segment(text)].map((part) => part.segment);
        const keeping = (kept: number) =>
            characters.slice(0, Math.ceil(kept / 2)).join("") +
            "…" +
            characters.slice(characters.length - Math.floor(kept / 2)).join("");
        let fitting = 0;
        for (let low = 1, high = characters.length - 1; low <= high;) {
            const kept = (low + high) >> 1;
            this.line.textContent = keeping(kept);
            if (this.fits()) {
                fitting = kept;
                low = kept + 1;
            } else high = kept - 1;
        }
        return keeping(fitting);
    }
}
