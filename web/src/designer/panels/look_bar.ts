// The look editor's bar: the look as it paints, a colour for each of its device pixels. It is a button:
// a click or a tap adds a stop where it lands, Enter or Space one where there is most room.
import { context2d, element, placed } from "../../shared/dom";
import { tr } from "../../shared/texts";

export class LookBar {
    // position: 0..1 along the bar, where the pointer was; null for the keyboard's stop.
    onAdd: (position: number | null) => void = () => {};
    // The bar's width in device pixels changed: it wants its colours again.
    onResized: () => void = () => {};
    readonly button: HTMLButtonElement;
    readonly canvas: HTMLCanvasElement;
    private pixels = 0;

    constructor() {
        this.canvas = element("canvas", { width: 1, height: 1 });
        this.canvas.setAttribute("aria-hidden", "true");
        const hint = element(
            "span",
            { id: "look-bar-hint", className: "visually-hidden" },
            tr(
                "designer::LookEditorPanel",
                "A click adds a stop there; Enter adds one where there is most room.",
            ),
        );
        this.button = placed(
            element("button", { type: "button", className: "look-bar" }, this.canvas, hint),
            "lookBar",
        );
        this.button.setAttribute("aria-label", tr("designer::LookEditorPanel", "Colours of the look"));
        this.button.setAttribute("aria-describedby", hint.id);
        this.button.title = tr(
            "designer::LookEditorPanel",
            "A click adds a stop there; Enter adds one where there is most room.",
        );
        // A click from the keyboard lands nowhere on the bar (detail 0).
        this.button.addEventListener("click", (event) =>
            this.onAdd(event.detail === 0 ? null : this.positionAt(event.clientX)),
        );
        // In device pixels, so that a zoom (which leaves the CSS width as designed) paints it anew too;
        // Safari measures none, and there the CSS width at the density stands in.
        const observer = new ResizeObserver((entries) => {
            const entry = entries[entries.length - 1];
            const pixels =
                "devicePixelContentBoxSize" in entry
                    ? entry.devicePixelContentBoxSize[0].inlineSize
                    : Math.round(this.canvas.clientWidth * window.devicePixelRatio);
            if (pixels === this.pixels) return;
            this.pixels = pixels;
            this.onResized();
        });
        try {
            observer.observe(this.canvas, { box: "device-pixel-content-box" });
        } catch {
            observer.observe(this.canvas);
        }
    }

    // The bar's width in device pixels; 0 while it is not shown.
    get width(): number {
        return this.pixels;
    }

    // Where a pointer at that x (in the page's CSS pixels) stands along the bar, 0..1 inside it.
    positionAt(clientX: number): number {
        const box = this.canvas.getBoundingClientRect();
        return box.width > 0 ? (clientX - box.left) / box.width : 0;
    }

    // Paints the colours, 0x00BBGGRR each, one to a device pixel across the bar.
    paint(colors: Uint32Array): void {
        if (colors.length === 0) return;
        this.canvas.width = colors.length;
        const image = new ImageData(colors.length, 1);
        const rgba = new Uint32Array(image.data.buffer);
        // ImageData's bytes are red, green, blue, alpha: the model's colour with an opaque alpha, on a
        // little-endian machine (every one a browser runs on).
        for (let x = 0; x < colors.length; ++x) rgba[x] = colors[x] | 0xff000000;
        context2d(this.canvas).putImageData(image, 0, 0);
    }
}
