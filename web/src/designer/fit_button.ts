// "Fit in 45": shown while the code is over the limit; disabled, saying why, when no colouring fits.
// Disabled, it stays in the Tab order (aria-disabled, its press ignored), so that the keyboard and a
// screen reader can reach it and learn why; its focus, or a tap, shows the reason under it.
import { setHiddenKeepingFocus } from "../shared/dom";
import { tr } from "../shared/texts";
import { addFocusTip } from "./focus_tip";
import { shortcutText } from "./page_keys";

export class FitButton {
    onFit: () => void = () => {};
    private shown?: boolean;
    private enabled?: boolean;
    private readonly tip: HTMLElement;

    constructor(
        private readonly button: HTMLButtonElement,
        private readonly limit: number,
    ) {
        // Named by its caption, which a player who speaks to the page says; the tooltip tells the rest.
        button.textContent = tr("designer::FitButton", "Fit in %1", limit);
        this.tip = addFocusTip(button);
        button.addEventListener("click", () => this.available && this.onFit());
    }

    get available(): boolean {
        return !this.button.hidden && this.enabled === true;
    }

    // Shown and enabled as the view model says.
    showFor(shown: boolean, enabled: boolean): void {
        if (shown === this.shown && enabled === this.enabled) return;
        this.shown = shown;
        this.enabled = enabled;
        setHiddenKeepingFocus(this.button, !shown);
        if (enabled) this.button.removeAttribute("aria-disabled");
        else this.button.setAttribute("aria-disabled", "true");
        this.button.title = this.tip.textContent = enabled
            ? tr(
                  "designer::FitButton",
                  "Replaces the colours with the closest ones whose code fits in %1 characters (%2)",
                  this.limit,
                  shortcutText("fit"),
              )
            : tr(
                  "designer::FitButton",
                  "Cannot fit: the text and its styles alone are over %1 characters",
                  this.limit,
              );
    }
}
