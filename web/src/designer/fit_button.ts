// "Fit in 45": shown while the code is over the limit; disabled, saying why, when no colouring fits.
import { setHiddenKeepingFocus } from "../shared/dom";
import { tr } from "../shared/texts";

export class FitButton {
    onFit: () => void = () => {};
    private overLimit?: boolean;
    private canFit?: boolean;

    constructor(private readonly button: HTMLButtonElement, private readonly limit: number) {
        // Named by its caption, which a player who speaks to the page says; the tooltip tells the rest.
        button.textContent = tr("designer::FitButton", "Fit in %1", limit);
        button.addEventListener("click", () => this.onFit());
    }

    get available(): boolean {
        return !this.button.hidden && !this.button.disabled;
    }

    showFor(overLimit: boolean, canFit: boolean): void {
        if (overLimit === this.overLimit && canFit === this.canFit) return;
        this.overLimit = overLimit;
        this.canFit = canFit;
        setHiddenKeepingFocus(this.button, !overLimit);
        this.button.disabled = !canFit;
        this.button.title = canFit
            ? tr("designer::FitButton", "Replaces the colours with the closest ones whose code fits in %1 characters (%2)", this.limit, "Ctrl+Shift+F")
            : tr("designer::FitButton", "Cannot fit: the text and its styles alone are over %1 characters", this.limit);
    }
}
