// The look's stops as markers under its bar, each a slider of its own in the Tab order (as the thumbs of
// a slider with several are): a marker's centre stands under its position on the bar. A press chooses
// it and a drag moves it, by mouse, pen or finger alike; the keys step it, Enter or a double-click opens
// its colour, Delete or Backspace removes it, and its menu offers both for those without a keyboard.
import type { LookStop } from "../designer_model";
import { ContextMenu } from "../../shared/context_menu";
import { cssColor } from "../../shared/colors";
import { element, placed } from "../../shared/dom";
import { tr } from "../../shared/texts";

// What a key asks of the chosen stop.
export type StopKey = "back" | "forward" | "longBack" | "longForward" | "start" | "end";

export interface StopMarkersActions {
    choose(index: number): void;
    step(key: StopKey): void;
    beginDrag(index: number): void;
    dragTo(clientX: number): void;
    endDrag(): void;
    openColor(): void;
    remove(): void;
}

const Keys: Record<string, StopKey | undefined> = {
    ArrowLeft: "back",
    ArrowDown: "back",
    ArrowRight: "forward",
    ArrowUp: "forward",
    PageDown: "longBack",
    PageUp: "longForward",
    Home: "start",
    End: "end",
};

const LongKeys: Partial<Record<StopKey, StopKey>> = { back: "longBack", forward: "longForward" };

export class StopMarkers {
    readonly row: HTMLElement;
    // The part of the row under the bar, from its first pixel to its last: markers stand in per cent of it.
    readonly track: HTMLElement;
    private readonly markers: HTMLElement[] = [];
    private dragging: number | undefined; // the pointer that drags a stop
    private canRemove = false;

    constructor(
        maxStops: number,
        private readonly actions: StopMarkersActions,
    ) {
        this.track = element("div", { className: "look-stop-track" });
        this.row = placed(element("div", { className: "look-stops" }, this.track), "lookStops");
        for (let index = 0; index < maxStops; ++index) {
            const marker = element("div", { className: "look-stop", tabIndex: 0 });
            marker.setAttribute("role", "slider");
            marker.setAttribute("aria-valuemin", "0");
            marker.setAttribute("aria-valuemax", "100");
            marker.hidden = true;
            this.listen(marker, index);
            this.markers.push(marker);
            this.track.append(marker);
        }
    }

    // The marker of the chosen stop.
    get chosenMarker(): HTMLElement | undefined {
        return this.markers.find((marker) => marker.classList.contains("chosen"));
    }

    // Shows the stops (valueText gives a stop's value as a screen reader reads it), the chosen one
    // marked. A marker that had the focus hands it to the chosen one, which a removal or a drag through
    // a neighbour may have made another.
    show(
        stops: readonly LookStop[],
        chosen: number,
        canRemove: boolean,
        valueText: (stop: LookStop) => string,
    ): void {
        const hadFocus = this.track.contains(document.activeElement);
        this.canRemove = canRemove;
        this.markers.forEach((marker, index) => {
            const stop = stops.at(index);
            marker.hidden = stop === undefined;
            if (!stop) return;
            const percent = stop.position * 100;
            marker.style.left = `${percent}%`;
            marker.style.setProperty("--stop-color", cssColor(stop.color));
            marker.classList.toggle("chosen", index === chosen);
            marker.setAttribute(
                "aria-label",
                tr("designer::StopMarker", "Stop %1 of %2", index + 1, stops.length),
            );
            marker.setAttribute("aria-valuenow", String(Math.round(percent * 100) / 100));
            marker.setAttribute("aria-valuetext", valueText(stop));
        });
        if (hadFocus && this.markers[chosen] !== document.activeElement) this.focusChosen();
    }

    focusChosen(): void {
        this.chosenMarker?.focus({ preventScroll: true });
    }

    private listen(marker: HTMLElement, index: number): void {
        const a = this.actions;
        marker.addEventListener("focus", () => a.choose(index));
        marker.addEventListener("pointerdown", (event) => {
            if (event.button !== 0 || this.dragging !== undefined) return;
            // No text selection or scrolling under a drag; the focus goes to the marker all the same.
            event.preventDefault();
            marker.focus({ preventScroll: true });
            marker.setPointerCapture(event.pointerId);
            this.dragging = event.pointerId;
            a.beginDrag(index);
        });
        marker.addEventListener("pointermove", (event) => {
            if (event.pointerId === this.dragging) a.dragTo(event.clientX);
        });
        const end = (event: PointerEvent) => {
            if (event.pointerId !== this.dragging) return;
            this.dragging = undefined;
            a.endDrag();
        };
        marker.addEventListener("pointerup", end);
        marker.addEventListener("pointercancel", end);
        marker.addEventListener("lostpointercapture", end);
        marker.addEventListener("dblclick", () => a.openColor());
        marker.addEventListener("contextmenu", (event) => {
            a.choose(index);
            ContextMenu.openAt(event, [
                { text: tr("designer::StopMarker", "Change colour…"), run: () => a.openColor() },
                ...(this.canRemove
                    ? [{ text: tr("designer::StopMarker", "Remove stop"), run: () => a.remove() }]
                    : []),
            ]);
        });
        marker.addEventListener("keydown", (event) => {
            if (event.ctrlKey || event.metaKey || event.altKey) return;
            if (event.key === "Enter") {
                event.preventDefault();
                a.openColor();
                return;
            }
            if (event.key === "Delete" || event.key === "Backspace") {
                event.preventDefault();
                a.remove();
                return;
            }
            const key = Keys[event.key];
            if (!key) return;
            event.preventDefault();
            a.step((event.shiftKey && LongKeys[key]) || key);
        });
    }
}
