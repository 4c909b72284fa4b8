// The six style boxes, each caption drawn in its own look.
import type { DesignerModel, Style } from "../designer_model";
import { element, placed } from "../../shared/dom";
import { tr } from "../../shared/texts";

export class StylePanel {
    onToggled: (style: Style, ticked: boolean) => void = () => {};
    private readonly boxes: { style: Style; box: HTMLInputElement }[] = [];

    constructor(
        readonly panel: HTMLElement,
        model: DesignerModel,
    ) {
        // In the panel's order, which is also their order for Tab.
        const designs: { style: Style; name: string; caption: string }[] = [
            { style: model.Style.Bold, name: "bold", caption: tr("designer::StylePanel", "Bold") },
            { style: model.Style.Italic, name: "italic", caption: tr("designer::StylePanel", "Italic") },
            { style: model.Style.Wide, name: "wide", caption: tr("designer::StylePanel", "Wide") },
            { style: model.Style.Link, name: "link", caption: tr("designer::StylePanel", "Link") },
            { style: model.Style.Narrow, name: "narrow", caption: tr("designer::StylePanel", "Narrow") },
            {
                style: model.Style.Transparent,
                name: "transparent",
                caption: tr("designer::StylePanel", "Transparent"),
            },
        ];
        for (const design of designs) {
            const box = element("input", { type: "checkbox", id: `${design.name}-box` });
            // A player who knows the codes from the picker's card sees which one the box writes.
            const label = placed(
                element(
                    "label",
                    {
                        className: `style-box ${design.name}`,
                        title: tr(
                            "designer::StylePanel",
                            "%1: writes %2",
                            design.caption,
                            model.styleCode(design.style),
                        ),
                    },
                    box,
                    element("span", {}, design.caption),
                ),
                `${design.name}Box`,
            );
            box.addEventListener("change", () => this.onToggled(design.style, box.checked));
            this.boxes.push({ style: design.style, box });
            panel.append(label);
        }
    }

    showStyles(has: (style: Style) => boolean): void {
        for (const { style, box } of this.boxes) box.checked = has(style);
    }
}
