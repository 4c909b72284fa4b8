// "Brighten": shown while some letters are hard to read on the game's dark panel; its tooltip names them,
// and so does what its focus shows under it.
import { setHiddenKeepingFocus } from "../shared/dom";
import { tr } from "../shared/texts";
import { addFocusTip } from "./focus_tip";
import { shortcutText } from "./page_keys";

export class BrightenButton {
    onBrighten: () => void = () => {};
    private letters = "";
    private readonly tip: HTMLElement;

    constructor(private readonly button: HTMLButtonElement) {
        // Named by its caption, which a player who speaks to the page says; the tooltip tells the rest.
        button.textContent = tr("designer::BrightenButton", "Brighten");
        this.tip = addFocusTip(button);
        button.addEventListener("click", () => this.onBrighten());
    }

    get available(): boolean {
        return !this.button.hidden;
    }

    // Named run by run (the letters that stand one after another in the nickname).
    showFor(hardToRead: readonly string[]): void {
        const letters = hardToRead.join(", ");
        if (letters === this.letters) return;
        this.letters = letters;
        setHiddenKeepingFocus(this.button, letters === "");
        this.button.title = this.tip.textContent = tr(
            "designer::BrightenButton",
            "Brightens the letters that are hard to read on the panel: %1 (%2)",
            letters,
            shortcutText("brighten"),
        );
    }
}
