// The gradient fill: two to five stops, a swatch each, and how many symbols share one colour.
import { ChoiceList, element, placed } from "../../shared/dom";
import { trAs, tr } from "../../shared/texts";
import { SwatchPanel } from "./swatch_panel";

export interface GradientStop {
    k: number;
    previous: number; // the colour of stop k - 1
    picked: number;
    next: number; // the colour of stop k + 1
}

export class GradientPanel extends SwatchPanel {
    onStopPicked: (stopCount: number, runLength: number, stop: GradientStop) => void = () => {};
    private readonly runList: ChoiceList<number>;

    constructor(panel: HTMLElement, defaultColor: number, codeOf: (color: number) => string) {
        super(
            panel,
            {
                countId: "stop-count",
                countHint: tr("designer::GradientPanel", "Gradient variants"),
                countItems: [
                    { text: trAs("designer::GradientPanel", "2 stops", "stops"), value: 2 },
                    { text: trAs("designer::GradientPanel", "3 stops", "stops"), value: 3 },
                    { text: trAs("designer::GradientPanel", "4 stops", "stops"), value: 4 },
                    { text: trAs("designer::GradientPanel", "5 stops", "stops"), value: 5 },
                ],
                countName: tr("designer::GradientPanel", "Number of gradient colours"),
                caption: tr("designer::GradientPanel", "Gradient fill:"),
                swatchName: tr("designer::GradientPanel", "Colour of gradient stop %1"),
                places: {
                    countLabel: "stopCountLabel",
                    countBox: "stopCountBox",
                    separator: "gradientSeparator",
                    caption: "gradientLabel",
                    swatch: "stopSwatch",
                },
            },
            defaultColor,
            codeOf,
        );
        // One symbol for each colour is no run at all (0).
        this.runList = new ChoiceList(
            "run-length",
            tr("designer::GradientPanel", "Symbols per colour of the gradient"),
            [
                { text: tr("designer::GradientPanel", "1 sym."), value: 0 },
                { text: tr("designer::GradientPanel", "2 sym."), value: 2 },
                { text: tr("designer::GradientPanel", "3 sym."), value: 3 },
                { text: tr("designer::GradientPanel", "4 sym."), value: 4 },
            ],
        );
        const runLabel = placed(
            element(
                "label",
                { htmlFor: "run-length", className: "count-label" },
                tr("designer::GradientPanel", "Per colour:"),
            ),
            "gradientStepLabel",
        );
        placed(this.runList.select, "gradientStepBox");
        runLabel.title = tr("designer::GradientPanel", "Symbols that share one colour");
        panel.append(
            placed(element("span", { className: "bevel" }), "gradientStepSeparator"),
            element("span", { className: "field runs" }, runLabel, this.runList.select),
        );
        this.runList.onChange = () => this.showSwatches();
        // Neighbours are read now, so a stop not picked since the last variant change lends the default
        // colour; the first stop has no previous one and the fifth no next.
        this.onSwatchPicked = (k, color) =>
            this.onStopPicked(this.count, this.runList.value, {
                k,
                previous: this.colorOf(k - 1),
                picked: color,
                next: this.colorOf(k + 1),
            });
    }

    // A look was applied: the panel holds its stops, one symbol for each colour.
    showLook(colors: readonly number[]): void {
        this.runList.showValue(0);
        this.showColors(colors);
    }
}
