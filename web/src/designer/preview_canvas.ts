// The preview: the profile panel's picture with the nickname's shadows and glyphs over it, and the frame
// round the chosen symbol, painted as the desktop's preview paints them, sharp at the screen's density.
// On a wide screen it shows the whole 400 x 400 picture under the controls; in the finger layout only
// the profile panel, as wide as the page.
import type { Label } from "./designer_model";
import type { PreviewFonts } from "./preview_fonts";
import { cssColor } from "../shared/colors";

interface Area {
    left: number;
    top: number;
    width: number;
    height: number;
}

// The whole picture, and the profile panel on it (which a saved picture shows too).
const WholePicture: Area = { left: 0, top: 0, width: 400, height: 400 };
export const PanelArea: Area = { left: 20, top: 132, width: 360, height: 172 };
const FrameSize = 25;

export interface PreviewContent {
    shadows: readonly Label[];
    glyphs: readonly Label[];
    frameLeft: number | null; // where the frame stands; null hides it
    frameTop: number;
}

export class PreviewCanvas {
    private content: PreviewContent = { shadows: [], glyphs: [], frameLeft: null, frameTop: 0 };
    private pictures = new Map<number, HTMLImageElement>(); // by density: 1 or 2
    private panelOnly = false;

    constructor(
        readonly canvas: HTMLCanvasElement,
        private readonly fonts: PreviewFonts,
        private readonly pictureAddress: (density: number) => string,
    ) {
        new ResizeObserver(() => this.paint()).observe(canvas);
        this.followDensity();
    }

    // Whether only the profile panel shows (the finger layout).
    showPanelOnly(panelOnly: boolean): void {
        this.panelOnly = panelOnly;
        this.paint();
    }

    show(content: PreviewContent): void {
        this.content = content;
        this.paint();
    }

    // The profile panel with the nickname, as shown, at the screen's density: a PNG.
    async panelPicture(): Promise<Blob> {
        const density = Math.max(1, window.devicePixelRatio || 1);
        const canvas = document.createElement("canvas");
        canvas.width = Math.round(PanelArea.width * density);
        canvas.height = Math.round(PanelArea.height * density);
        await this.paintInto(canvas, PanelArea, density, false);
        return new Promise((resolve, reject) =>
            canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no picture"))), "image/png"),
        );
    }

    private paint(): void {
        const area = this.panelOnly ? PanelArea : WholePicture;
        const cssWidth = this.canvas.clientWidth || area.width;
        const density = (window.devicePixelRatio || 1) * (cssWidth / area.width);
        const width = Math.round(area.width * density), height = Math.round(area.height * density);
        if (this.canvas.width !== width || this.canvas.height !== height) {
            this.canvas.width = width;
            this.canvas.height = height;
        }
        void this.paintInto(this.canvas, area, density, true);
    }

    private async paintInto(canvas: HTMLCanvasElement, area: Area, density: number, withFrame: boolean): Promise<void> {
        const picture = this.picture(density > 1 ? 2 : 1);
        if (!picture.complete) await picture.decode().catch(() => undefined);
        const context = canvas.getContext("2d")!;
        context.setTransform(density, 0, 0, density, -area.left * density, -area.top * density);
        context.fillStyle = "#000";
        context.fillRect(area.left, area.top, area.width, area.height);
        if (picture.naturalWidth) context.drawImage(picture, 0, 0, 400, 400);
        // Every shadow lies under every glyph, and the frame over both.
        const painter = new LabelPainter(context, this.fonts);
        for (const label of this.content.shadows) painter.paint(label, 0);
        for (const label of this.content.glyphs) painter.paint(label, label.color);
        if (withFrame && this.content.frameLeft !== null) {
            context.strokeStyle = "#fff";
            context.lineWidth = 1;
            context.setLineDash([1, 1]);
            context.strokeRect(this.content.frameLeft + 0.5, this.content.frameTop + 0.5, FrameSize - 1, FrameSize - 1);
            context.setLineDash([]);
        }
    }

    private picture(density: number): HTMLImageElement {
        let picture = this.pictures.get(density);
        if (!picture) {
            picture = new Image();
            picture.src = this.pictureAddress(density);
            picture.addEventListener("load", () => this.paint(), { once: true });
            this.pictures.set(density, picture);
        }
        return picture;
    }

    // A move to a screen of another density, or a zoom, paints the preview again at the new one.
    private followDensity(): void {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        query.addEventListener(
            "change",
            () => {
                this.paint();
                this.followDensity();
            },
            { once: true },
        );
    }
}

// Paints labels one after another, setting the font and the colour only when they change (a keystroke
// repaints 90 labels, mostly in one font).
class LabelPainter {
    private font = "";
    private color = -1;
    private ascent = 0;
    private height = 0;

    constructor(private readonly context: CanvasRenderingContext2D, private readonly fonts: PreviewFonts) {
        context.textBaseline = "alphabetic";
    }

    // A transparent label: only its glyph, clipped to the label's own box.
    paint(label: Label, color: number): void {
        const context = this.context;
        const font = this.fonts.font(label);
        if (font !== this.font) {
            this.font = font;
            context.font = font;
            const metrics = this.fonts.metrics(font);
            this.ascent = metrics.ascent;
            this.height = metrics.ascent + metrics.descent;
        }
        if (color !== this.color) {
            this.color = color;
            context.fillStyle = cssColor(color);
        }
        context.save();
        context.beginPath();
        context.rect(label.left, label.top, label.width, this.height);
        context.clip();
        context.fillText(label.caption, label.left, label.top + this.ascent);
        if (label.underline) context.fillRect(label.left, label.top + this.ascent + 2, context.measureText(label.caption).width, 1);
        context.restore();
    }
}
