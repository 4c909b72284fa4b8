// "Reset all" and the random colours.
import { element, placed } from "../../shared/dom";
import { tr } from "../../shared/texts";

export class ResetPanel {
    onResetAll: () => void = () => {};
    onRandomColors: () => void = () => {};

    constructor(readonly panel: HTMLElement) {
        const resetAll = placed(
            element(
                "button",
                { type: "button", id: "reset-all", className: "push" },
                tr("designer::ResetPanel", "Reset all"),
            ),
            "resetAllButton",
        );
        const random = placed(
            element(
                "button",
                { type: "button", id: "random-colors", className: "push", lang: "en" },
                "RandomColor",
            ),
            "randomColorsButton",
        );
        resetAll.addEventListener("click", () => this.onResetAll());
        random.addEventListener("click", () => this.onRandomColors());
        panel.append(resetAll, random);
    }
}
