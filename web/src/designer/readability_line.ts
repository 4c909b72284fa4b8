// The line above the counter that says how many letters are hard to read on the game's dark panel; on one
// line, or on two in a smaller face where one cannot hold it. Nothing while every letter reads well.
import { tr, trCount } from "../shared/texts";
import { chooseLines, refitOnResize } from "./line_fitting";

export class ReadabilityLine {
    private letters = 0;

    constructor(private readonly element: HTMLElement) {
        refitOnResize(element, () => chooseLines(element));
    }

    showCount(letters: number): void {
        if (letters === this.letters) return;
        this.letters = letters;
        this.element.hidden = letters === 0;
        if (letters === 0) return;
        // English has one form for one letter and one for more; the translations have as many as they need.
        this.element.textContent =
            letters === 1
                ? tr("designer::ReadabilityLine", "1 letter is hard to read on the panel")
                : trCount("designer::ReadabilityLine", "%n letters are hard to read on the panel", letters);
        chooseLines(this.element);
    }
}
