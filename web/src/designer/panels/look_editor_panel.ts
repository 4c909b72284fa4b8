// The look editor: the look's bar, its stops' markers, the chosen stop's colour, how the colours mix and
// how many stops there are. It only draws what the model's look editor shows and hands each gesture on;
// the editor decides what the gesture does.
import type { Blend, DesignerModel, LookEditorShown, LookStep, LookStop } from "../designer_model";
import { cssColor, modelColor } from "../../shared/colors";
import { ChoiceList, element, placed } from "../../shared/dom";
import { language, tr } from "../../shared/texts";
import { LookBar } from "./look_bar";
import { StopMarkers, type StopKey } from "./stop_markers";

const MaxStops = 10;

export interface LookEditorActions {
    choose(index: number): void;
    addAt(position: number | null): void; // null: where there is most room
    removeChosen(): void;
    recolorChosen(color: number): void;
    setBlend(blend: Blend): void;
    step(step: LookStep): void;
    beginDrag(index: number): void;
    dragTo(position: number): void;
    endDrag(): void;
    save(button: HTMLButtonElement): void; // keeps the look in my looks, from its button
}

export class LookEditorPanel {
    // The bar wants its colours, as many as it is wide in device pixels.
    onRepaint: () => void = () => {};
    private readonly bar = new LookBar();
    private readonly markers: StopMarkers;
    private readonly color: HTMLInputElement;
    private readonly colorCode: HTMLElement;
    private readonly blendList: ChoiceList<Blend>;
    private readonly stopCount: HTMLElement;
    private readonly saveButton: HTMLButtonElement;
    private readonly percent = new Intl.NumberFormat(language().replace("_", "-"), {
        style: "percent",
        maximumFractionDigits: 1,
    });

    constructor(
        readonly panel: HTMLElement,
        private readonly model: DesignerModel,
        actions: LookEditorActions,
    ) {
        const steps: Record<StopKey, LookStep> = {
            back: model.LookStep.Back,
            forward: model.LookStep.Forward,
            longBack: model.LookStep.LongBack,
            longForward: model.LookStep.LongForward,
            start: model.LookStep.ToStart,
            end: model.LookStep.ToEnd,
        };
        this.markers = new StopMarkers(MaxStops, {
            choose: (index) => actions.choose(index),
            step: (key) => actions.step(steps[key]),
            beginDrag: (index) => actions.beginDrag(index),
            dragTo: (clientX) => actions.dragTo(this.bar.positionAt(clientX)),
            endDrag: () => actions.endDrag(),
            openColor: () => this.openColor(),
            remove: () => actions.removeChosen(),
        });
        this.bar.onAdd = (position) => {
            // From the keyboard (no position): where there is most room, from where the arrows take it on.
            actions.addAt(position);
            this.markers.focusChosen();
        };
        this.bar.onResized = () => {
            this.alignTrack();
            this.onRepaint();
        };
        new ResizeObserver(() => this.alignTrack()).observe(this.markers.row);

        // The chosen stop's colour: the browser's colour input, which Enter, a double-click or the
        // marker's menu opens; a finger has it beside the bar.
        this.color = element("input", { type: "color", id: "look-stop-color", tabIndex: -1 });
        this.color.addEventListener("change", () => {
            actions.recolorChosen(modelColor(this.color.value));
            // Picked from the input itself (a finger's swatch): the keys go on with the stop.
            if (document.activeElement === this.color) this.markers.focusChosen();
        });
        this.colorCode = element("span", { className: "swatch-code" });
        this.colorCode.setAttribute("aria-hidden", "true");

        this.blendList = new ChoiceList("look-blend", tr("designer::LookEditorPanel", "Blend:"), [
            { text: tr("designer::LookEditorPanel", "Classic"), value: model.Blend.Classic },
            { text: "OKLab", value: model.Blend.Oklab },
            { text: "OKLCH", value: model.Blend.Oklch },
            { text: tr("designer::LookEditorPanel", "OKLCH, the long way"), value: model.Blend.OklchLong },
        ]);
        // Named by its label, as the window's drop-down is by its buddy.
        this.blendList.select.removeAttribute("aria-label");
        this.blendList.select.title = tr(
            "designer::LookEditorPanel",
            "How the colours between two stops mix",
        );
        this.blendList.onChange = (blend) => actions.setBlend(blend);
        const blendLabel = placed(
            element(
                "label",
                { htmlFor: "look-blend", className: "count-label" },
                tr("designer::LookEditorPanel", "Blend:"),
            ),
            "blendLabel",
        );
        this.stopCount = placed(element("p", { className: "look-stop-count" }), "lookStopCountLabel");
        // A star with a plus: keeps the look among mine.
        const save = placed(
            element("button", { type: "button", className: "push save-look" }),
            "saveLookButton",
        );
        save.innerHTML =
            '<svg viewBox="0 0 16 16" width="16" height="16" aria-hidden="true"><path d="M8 1.5l1.9 4 4.3.5-3.2 3 .9 4.3L8 11.1l-3.9 2.2.9-4.3-3.2-3 4.3-.5z"/></svg>';
        save.title = tr("designer::LookEditorPanel", "Save as my look…");
        save.setAttribute("aria-label", save.title);
        save.addEventListener("click", () => actions.save(save));
        this.saveButton = save;

        panel.append(
            this.bar.button,
            this.markers.row,
            element("span", { className: "swatch look-stop-swatch" }, this.color, this.colorCode),
            element(
                "span",
                { className: "field blend" },
                blendLabel,
                placed(this.blendList.select, "blendBox"),
            ),
            this.stopCount,
            save,
        );
    }

    get width(): number {
        return this.bar.width;
    }

    show(shown: LookEditorShown, colors: Uint32Array): void {
        this.bar.paint(colors);
        this.markers.show(shown.stops, shown.chosen, shown.canRemoveStop, (stop) => this.valueText(stop));
        const chosen = shown.stops.at(shown.chosen);
        if (chosen) {
            this.color.value = cssColor(chosen.color);
            this.colorCode.textContent = this.model.colorCode(chosen.color);
            this.color.setAttribute("aria-label", tr("Page", "Colour of stop %1", shown.chosen + 1));
        }
        this.blendList.showValue(shown.blend);
        this.stopCount.textContent = tr("designer::LookEditorPanel", "Stops: %1", shown.stops.length);
    }

    // While my look is being edited, the Save button opens a small menu (writing over it, or as another).
    showSaveMenu(menu: boolean): void {
        if (menu) this.saveButton.setAttribute("aria-haspopup", "menu");
        else this.saveButton.removeAttribute("aria-haspopup");
    }

    // The focus to the chosen stop's marker, as after the tile's "Edit".
    focusChosen(): void {
        this.markers.focusChosen();
    }

    private valueText(stop: LookStop): string {
        return `${this.percent.format(stop.position)}, ${this.model.colorCode(stop.color)}`;
    }

    private openColor(): void {
        try {
            this.color.showPicker();
        } catch {
            this.color.click(); // a browser that will not open it so
        }
    }

    // The markers' track lies under the bar's colours wherever the designed places put the two (the
    // finger's layout lines them up itself).
    private alignTrack(): void {
        const bar = this.bar.canvas.getBoundingClientRect(),
            row = this.markers.row.getBoundingClientRect();
        if (bar.width === 0) return;
        const style = this.markers.row.style;
        style.setProperty("--track-left", `${bar.left - row.left - this.markers.row.clientLeft}px`);
        style.setProperty("--track-width", `${bar.width}px`);
    }
}
