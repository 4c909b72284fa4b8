// One symbol's colour: its number, a swatch and the code of the colour last picked.
import { element } from "../../shared/dom";
import { tr } from "../../shared/texts";
import { NumberField } from "../number_field";
import { Swatch } from "../swatch";

export class SymbolPanel {
    onNumberChanged: (number: number) => void = () => {};
    onColorPicked: (number: number, color: number) => void = () => {};
    private readonly numberField: NumberField;

    constructor(readonly panel: HTMLElement, defaultColor: number, codeOf: (color: number) => string) {
        this.numberField = new NumberField("symbol-number", tr("designer::SymbolPanel", "Number of the symbol to colour"));
        const numberLabel = element("label", { htmlFor: "symbol-number", className: "count-label" }, tr("designer::SymbolPanel", "Number:"));
        numberLabel.title = tr("designer::SymbolPanel", "Number of a symbol");
        const swatch = new Swatch(tr("designer::SymbolPanel", "Colour of the chosen symbol"), defaultColor, codeOf);
        const colorLabel = element("span", { className: "caption", title: tr("designer::SymbolPanel", "Colour of a symbol") }, tr("designer::SymbolPanel", "Colour:"));
        const code = element("output", { className: "color-code", title: tr("designer::SymbolPanel", "Colour code of the symbol") }, "?");
        panel.append(
            element("span", { className: "field count" }, numberLabel, this.numberField.element),
            element("span", { className: "bevel" }),
            element("span", { className: "field colors" }, colorLabel, element("span", { className: "swatches" }, swatch.element, code)),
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
