// The line above the counter that says how many letters are hard to read on the game's dark panel; on one
// line, or on two in a smaller face where one cannot hold it. For a finger, which has no hover to show
// Brighten's tooltip, it names the letters too. Nothing while every letter reads well. It is a polite
// live region, there from the start, so that a screen reader hears it whenever it speaks.
import { tr, trCount } from "../shared/texts";
import { chooseLines, refitOnResize } from "./line_fitting";

export class ReadabilityLine {
    private letters = 0;
    private named = "";

    constructor(
        private readonly element: HTMLElement,
        private readonly finger: MediaQueryList,
    ) {
        refitOnResize(element, () => chooseLines(element));
        finger.addEventListener("change", () => this.show());
    }

    // That many letters, in those runs (the letters that stand one after another in the nickname).
    showCount(letters: number, runs: readonly string[]): void {
        const named = runs.join(", ");
        if (letters === this.letters && named === this.named) return;
        this.letters = letters;
        this.named = named;
        this.show();
    }

    private show(): void {
        // Emptied, not hidden: a live region that comes and goes may not be heard.
        if (this.letters === 0) {
            this.element.textContent = "";
            return;
        }
        // English has one form for one letter and one for more; the translations have as many as they need.
        const count =
            this.letters === 1
                ? tr("designer::ReadabilityLine", "1 letter is hard to read on the panel")
                : trCount(
                      "designer::ReadabilityLine",
                      "%n letters are hard to read on the panel",
                      this.letters,
                  );
        this.element.textContent = this.finger.matches ? tr("Page", "%1: %2", count, this.named) : count;
        chooseLines(this.element);
    }
}
