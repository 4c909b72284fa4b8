// The preview: the profile panel's picture with the nickname's shadows and glyphs over it, and the frame
// round the chosen symbol, painted as the desktop's preview paints them, sharp at the screen's density.
// On a wide screen it is the whole 400 x 400 picture under the controls; in the finger layout the
// profile panel alone, as wide as the page. The page's CSS alone places and scales the picture, so
// that the layout it chooses is the one painted first; the preview only follows the band's width. The
// picture stays as it is: a keystroke repaints only a band across the name bar, the one place glyphs
// and the frame are drawn (each label is clipped to its own box).
import type { Label, PreviewFonts } from "./preview_fonts";
import { cssColor } from "../shared/colors";
import { childOf, context2d } from "../shared/dom";

interface Area {
    left: number;
    top: number;
    width: number;
    height: number;
}

// The whole picture, the profile panel on it (which a saved picture shows too, and the finger layout's
// CSS shows alone) and the band of the name bar, which holds every label.
const WholePicture: Area = { left: 0, top: 0, width: 400, height: 400 };
export const PanelArea: Area = { left: 20, top: 132, width: 360, height: 172 };
const Band: Area = { left: 0, top: 206, width: 400, height: 56 };
const FrameSize = 25;

export interface PreviewContent {
    shadows: readonly Label[];
    glyphs: readonly Label[];
    frameLeft: number | null; // where the frame stands; null hides it
    frameTop: number;
}

export class PreviewCanvas {
    private content: PreviewContent = { shadows: [], glyphs: [], frameLeft: null, frameTop: 0 };
    private readonly band: HTMLCanvasElement;
    private scale = 1; // CSS pixels a picture's pixel takes

    // The element shows the picture; pictureAddress gives the picture's file at a density (1 or 2).
    constructor(
        readonly element: HTMLElement,
        private readonly fonts: PreviewFonts,
        private readonly pictureAddress: (density: number) => string,
    ) {
        this.band = childOf(element, "canvas", HTMLCanvasElement);
        new ResizeObserver(() => this.fit()).observe(element);
        this.followDensity();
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
        const context = context2d(canvas);
        context.setTransform(density, 0, 0, density, -PanelArea.left * density, -PanelArea.top * density);
        const picture = new Image();
        picture.src = this.pictureAddress(density > 1 ? 2 : 1);
        await picture.decode();
        context.drawImage(picture, 0, 0, WholePicture.width, WholePicture.height);
        this.paintLabels(context);
        return new Promise((resolve, reject) =>
            canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no picture"))), "image/png"),
        );
    }

    // The band is drawn at the screen's pixels, at the scale the layout gives it.
    private fit(): void {
        this.scale = (this.band.getBoundingClientRect().width || Band.width) / Band.width;
        const density = this.density();
        const width = Math.round(Band.width * density),
            height = Math.round(Band.height * density);
        if (this.band.width !== width || this.band.height !== height) {
            this.band.width = width;
            this.band.height = height;
        }
        this.paint();
    }

    private density(): number {
        return (window.devicePixelRatio || 1) * this.scale;
    }

    private paint(): void {
        const context = context2d(this.band);
        const density = this.band.width / Band.width;
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.clearRect(0, 0, this.band.width, this.band.height);
        context.setTransform(density, 0, 0, density, -Band.left * density, -Band.top * density);
        this.paintLabels(context);
        if (this.content.frameLeft !== null) {
            context.strokeStyle = "#fff";
            context.lineWidth = 1;
            context.setLineDash([1, 1]);
            context.strokeRect(
                this.content.frameLeft + 0.5,
                this.content.frameTop + 0.5,
                FrameSize - 1,
                FrameSize - 1,
            );
            context.setLineDash([]);
        }
    }

    // Every shadow lies under every glyph.
    private paintLabels(context: CanvasRenderingContext2D): void {
        const painter = new LabelPainter(context, this.fonts);
        for (const label of this.content.shadows) painter.paint(label, 0);
        for (const label of this.content.glyphs) painter.paint(label, label.color);
    }

    // A move to a screen of another density, or a zoom, draws the band again at the new one.
    private followDensity(): void {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        query.addEventListener(
            "change",
            () => {
                this.fit();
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

    constructor(
        private readonly context: CanvasRenderingContext2D,
        private readonly fonts: PreviewFonts,
    ) {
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
        if (label.underline)
            context.fillRect(
                label.left,
                label.top + this.ascent + 2,
                context.measureText(label.caption).width,
                1,
            );
        context.restore();
    }
}
