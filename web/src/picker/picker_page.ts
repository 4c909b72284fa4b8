// The picker's page: a colour chosen with the browser's own colour input gives its three-digit code,
// the one the designer writes; the link opens and closes the card of the formatting codes. The way back
// to the designer opens the design the player came with, which the designer's link to this page
// carries in the address's fragment.
import createModel from "./picker_model.js";
import type { PickerModel } from "./picker_model";
import { modelColor } from "../shared/colors";
import { byId, element } from "../shared/dom";
import { tr } from "../shared/texts";
import { startPage, withModel } from "../shared/page_start";

startPage(() => ({
    manifest: "picker",
    title: `${tr("Page", "Colour code picker")} — Zentik`,
    heading: tr("Page", "Colour code picker"),
    line: (line) => {
        const designer = element("a", {}, tr("Page", "Nickname designer"));
        const follow = () => (designer.href = `designer.html${location.hash}`);
        follow();
        window.addEventListener("hashchange", follow);
        line.replaceChildren(designer);
    },
}));

// The card's lines, as the window's picture of the card lists them: each code, which stays out of the
// translations, with what it does.
function cardLines(): HTMLLIElement[] {
    const lines = [
        tr("Page", "%1: italic", "$i"),
        tr("Page", "%1: link", "$L"),
        tr("Page", "%1: semi-transparent", "$s"),
        tr("Page", "%1: stretched", "$w"),
        tr("Page", "%1: narrow", "$n"),
        tr("Page", "%1: normal", "$m"),
        tr("Page", "%1: default colour", "$g"),
        tr("Page", "%1: semi-bold", "$o"),
        tr("Page", "%1: reset all", "$z"),
        tr("Page", "%1: all letters capital", "$t"),
        tr("Page", "%1: write a dollar sign", "$$"),
    ];
    return lines.map((line) => element("li", {}, line));
}

void withModel(
    () => createModel(),
    (model: PickerModel) => {
        const window = byId("window");
        const cardList = byId("card-lines");
        const colorButton = byId("color-button", HTMLButtonElement);
        const colorInput = byId("color-input", HTMLInputElement);
        const code = byId("code", HTMLInputElement);
        const cardLink = byId("card-link", HTMLButtonElement);

        // The card's lines are text in the page's language, over a picture of the card without them.
        byId("card-title").textContent = tr("picker::PickerWindow", "Formatting codes");
        cardList.replaceChildren(...cardLines());
        colorButton.textContent = tr("picker::PickerWindow", "Colour");
        code.value = tr("picker::PickerWindow", "code");
        code.setAttribute("aria-label", tr("picker::PickerWindow", "Colour code"));
        cardLink.textContent = tr("picker::PickerWindow", "More ZT functions >>");

        // The input opens at the colour last taken (black at first), as the dialog did.
        colorButton.addEventListener("click", () => {
            try {
                colorInput.showPicker();
            } catch {
                colorInput.click();
            }
        });
        colorInput.addEventListener("change", () => {
            code.value = model.colorCode(modelColor(colorInput.value));
        });
        cardLink.addEventListener("click", () => {
            const open = window.classList.toggle("card-open");
            cardList.hidden = !open;
            cardLink.setAttribute("aria-expanded", String(open));
        });
        code.focus();
    },
);
