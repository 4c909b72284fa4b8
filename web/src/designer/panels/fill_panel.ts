// The solid fill: one to five segments, a swatch each.
import { trAs, tr } from "../../shared/texts";
import { SwatchPanel } from "./swatch_panel";

export class FillPanel extends SwatchPanel {
    onSegmentPicked: (segmentCount: number, k: number, color: number) => void = () => {};

    constructor(panel: HTMLElement, defaultColor: number, codeOf: (color: number) => string) {
        super(
            panel,
            {
                countId: "segment-count",
                countHint: "",
                countItems: [
                    { text: trAs("designer::FillPanel", "1 part", "segments"), value: 1 },
                    { text: trAs("designer::FillPanel", "2 parts", "segments"), value: 2 },
                    { text: trAs("designer::FillPanel", "3 parts", "segments"), value: 3 },
                    { text: trAs("designer::FillPanel", "4 parts", "segments"), value: 4 },
                    { text: trAs("designer::FillPanel", "5 parts", "segments"), value: 5 },
                ],
                countName: tr("designer::FillPanel", "Number of fill segments"),
                caption: tr("designer::FillPanel", "Solid fill:"),
                swatchName: tr("designer::FillPanel", "Colour of segment %1"),
                places: {
                    countLabel: "segmentCountLabel",
                    countBox: "segmentCountBox",
                    separator: "fillSeparator",
                    caption: "fillLabel",
                    swatch: "segmentSwatch",
                },
            },
            defaultColor,
            codeOf,
        );
        this.onSwatchPicked = (k, color) => this.onSegmentPicked(this.count, k, color);
    }
}
