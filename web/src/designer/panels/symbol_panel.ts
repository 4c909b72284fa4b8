// One symbol's colour: its number, a swatch and the code of the colour last picked.
import { element, placed } from "../../shared/dom";
import { tr } from "../../shared/texts";
import { NumberField } from "../number_field";
import { Swatch } from "../swatch";

export class SymbolPanel {
    onNumberChanged: (number: number) => void = () => {};
    onColorPicked: (number: number, color: number) => void = () => {};
    private readonly numberField: NumberField;

    constructor(
        readonly panel: HTMLElement,
        defaultColor: number,
        codeOf: (color: number) => string,
    ) {
        this.numberField = new NumberField(
            "symbol-number",
            tr("designer::SymbolPanel", "Number of the symbol to colour"),
        );
        placed(this.numberField.element, "symbolNumberEdit");
        const numberLabel = placed(
            element(
                "label",
                { htmlFor: "symbol-number", className: "count-label" },
                tr("designer::SymbolPanel", "Number:"),
            ),
            "symbolNumberLabel",
        );
        numberLabel.title = tr("designer::SymbolPanel", "Number of a symbol");
        const swatch = new Swatch(
            tr("designer::SymbolPanel", "Colour of the chosen symbol"),
            defaultColor,
            codeOf,
        );
        placed(swatch.element, "symbolSwatch");
        const colorLabel = placed(
            element(
                "span",
                { className: "caption", title: tr("designer::SymbolPanel", "Colour of a symbol") },
                tr("designer::SymbolPanel", "Colour:"),
            ),
            "symbolColorLabel",
        );
        const code = placed(
            element(
                "output",
                { className: "color-code", title: tr("designer::SymbolPanel", "Colour code of the symbol") },
                "?",
            ),
            "colorCodeLabel",
        );
        panel.append(
            element("span", { className: "field count" }, numberLabel, this.numberField.element),
            placed(element("span", { className: "bevel" }), "symbolSeparator"),
            element(
                "span",
                { className: "field colors" },
                colorLabel,
                element("span", { className: "swatches" }, swatch.element, code),
            ),
        );
        this.numberField.onChange = (number) => this.onNumberChanged(number);
        swatch.onPicked = (color) => {
            code.textContent = codeOf(color);
            this.onColorPicked(this.number, color);
        };
    }

    get number(): number {
        return this.numberField.value;
    }

    setMaximumNumber(maximum: number): void {
        this.numberField.setMaximum(maximum);
    }
}
