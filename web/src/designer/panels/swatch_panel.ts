// A panel of colour swatches whose number the player picks: the solid fill's segments or the
// gradient's stops. A new number puts every swatch back to the default colour.
import { ChoiceList, element, placed, type Choice } from "../../shared/dom";
import { tr } from "../../shared/texts";
import { Swatch } from "../swatch";

export const SwatchCount = 5;

export interface SwatchPanelDesign {
    countId: string;
    countHint: string; // the label's tooltip, if any
    countItems: Choice<number>[];
    countName: string; // what the list sets, for a screen reader
    caption: string;
    swatchName: string; // "%1" is the swatch's number
    // The window's names of the parts, for their designed places; the swatches' end in their number.
    places: { countLabel: string; countBox: string; separator: string; caption: string; swatch: string };
}

export class SwatchPanel {
    onSwatchPicked: (k: number, color: number) => void = () => {};
    protected readonly countList: ChoiceList<number>;
    protected readonly swatches: Swatch[] = [];

    constructor(
        readonly panel: HTMLElement,
        design: SwatchPanelDesign,
        private readonly defaultColor: number,
        codeOf: (color: number) => string,
    ) {
        this.countList = new ChoiceList(design.countId, design.countName, design.countItems);
        const places = design.places;
        placed(this.countList.select, places.countBox);
        const countLabel = placed(
            element(
                "label",
                { htmlFor: design.countId, className: "count-label" },
                tr("designer::SwatchPanel", "Variant:"),
            ),
            places.countLabel,
        );
        if (design.countHint) countLabel.title = design.countHint;
        const row = element("span", { className: "swatches" });
        for (let k = 1; k <= SwatchCount; ++k) {
            const swatch = new Swatch(design.swatchName.replace("%1", String(k)), defaultColor, codeOf);
            swatch.onPicked = (color) => this.onSwatchPicked(k, color);
            this.swatches.push(swatch);
            row.append(placed(swatch.element, `${places.swatch}${k}`));
        }
        panel.append(
            element("span", { className: "field count" }, countLabel, this.countList.select),
            placed(element("span", { className: "bevel" }), places.separator),
            element(
                "span",
                { className: "field colors" },
                placed(element("span", { className: "caption" }, design.caption), places.caption),
                row,
            ),
        );
        this.countList.onChange = () => this.showSwatches();
        this.showSwatches();
    }

    get count(): number {
        return this.countList.value;
    }

    // Swatch k (1..5), or the default colour for a number beside the row.
    colorOf(k: number): number {
        return k >= 1 && k <= SwatchCount ? this.swatches[k - 1].color : this.defaultColor;
    }

    // The swatches in these colours, as many as there are colours.
    showColors(colors: readonly number[]): void {
        this.countList.showValue(colors.length);
        this.showSwatches();
        colors.forEach((color, k) => this.swatches[k].setColor(color));
    }

    protected showSwatches(): void {
        this.swatches.forEach((swatch, k) => {
            swatch.setColor(this.defaultColor);
            swatch.visible = k < this.count;
        });
    }
}
