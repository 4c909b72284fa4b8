// The picker's page: a colour chosen with the browser's own colour input gives its three-digit code,
// the one the designer writes; the link opens and closes the card of the formatting codes.
import createModel from "./picker_model.js";
import type { PickerModel } from "./picker_model";
import { modelColor } from "../shared/colors";
import { element } from "../shared/dom";
import { language, tr } from "../shared/texts";
import { startPage, withModel } from "../shared/page_start";

startPage(() => ({
    manifest: "picker",
    title: `${tr("Page", "Colour code picker")} — Zentik`,
    heading: tr("Page", "Colour code picker"),
    line: (line) => line.replaceChildren(element("a", { href: "designer.html" }, tr("Page", "Nickname designer"))),
}));

function byId<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

void withModel(
    () => createModel(),
    (model: PickerModel) => {
        const window = byId("window");
        const card = byId<HTMLImageElement>("card");
        const colorButton = byId<HTMLButtonElement>("color-button");
        const colorInput = byId<HTMLInputElement>("color-input");
        const code = byId<HTMLInputElement>("code");
        const cardLink = byId<HTMLButtonElement>("card-link");

        // The card's explanations are drawn in the interface's language.
        const picture = language() === "ru" ? "picker_background" : "picker_background_en";
        card.src = `pictures/${picture}.jpg`;
        card.srcset = `pictures/${picture}.jpg 1x, pictures/${picture}@2x.jpg 2x`;
        card.alt = tr("picker::PickerWindow", "Formatting codes");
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
            cardLink.setAttribute("aria-expanded", String(open));
        });
        code.focus();
    },
);
