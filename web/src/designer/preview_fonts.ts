// The preview's fonts, as the page has them: the designed faces where the system has them, otherwise the
// faces the page carries, whose letters are as wide (see the site's CSS), and the system's own fonts
// for what neither holds (emoji, scripts the page carries no font for).
import type { DesignerModel, Measure, PackedLabels } from "./designer_model";
import { context2d } from "../shared/dom";

// After the designed face: the faces the desktop falls back on for what it lacks (ȩ of the start
// nickname, say), named, which a browser finds far sooner than by searching the system for the
// character; then the emoji faces.
const systemFallbacks = `"Noto Sans", "DejaVu Sans", "Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif`;

export interface FontSpec {
    face: number; // a FontFace's value
    bold: boolean;
    italic: boolean;
}

// One preview label to paint: where, what and how.
export interface Label extends FontSpec {
    left: number;
    top: number;
    width: number;
    caption: string;
    underline: boolean;
    color: number;
}

const LabelFields = 9;

// The labels the model packs (see PackedLabels), one object each.
export function unpackLabels(packed: PackedLabels): Label[] {
    const labels: Label[] = [];
    const n = packed.numbers;
    let at = 0;
    for (let k = 0; k < n.length; k += LabelFields) {
        const caption = packed.captions.slice(at, at + n[k + 8]);
        at += n[k + 8];
        labels.push({
            left: n[k],
            top: n[k + 1],
            width: n[k + 2],
            face: n[k + 3],
            bold: n[k + 4] !== 0,
            italic: n[k + 5] !== 0,
            underline: n[k + 6] !== 0,
            color: n[k + 7],
            caption,
        });
    }
    return labels;
}

export class PreviewFonts {
    private readonly families: Map<number, string>;
    private readonly context: CanvasRenderingContext2D;
    private readonly widths = new Map<string, number>();
    private readonly fontMetrics = new Map<string, { ascent: number; descent: number }>();
    private readonly requested = new Set<string>(); // the fonts whose faces were asked for
    private readonly loadedFaces = new Set<FontFace>();

    constructor(
        model: DesignerModel,
        private readonly pixelSize: number,
    ) {
        this.families = new Map([
            [model.FontFace.ArialUnicodeMS.value, "Preview Sans"],
            [model.FontFace.ArialNarrow.value, "Preview Narrow"],
            [model.FontFace.LucidaSansUnicode.value, "Preview Wide"],
        ]);
        this.context = context2d(document.createElement("canvas"));
    }

    // The CSS font of a label or slot.
    font(wanted: FontSpec): string {
        return `${wanted.italic ? "italic " : ""}${wanted.bold ? "bold " : ""}${this.pixelSize}px "${this.families.get(wanted.face)}", ${systemFallbacks}`;
    }

    // What the model measures with: the advance of the text in the font, rounded to whole pixels as the
    // desktop's labels measure it.
    readonly measure: Measure = (text, face, bold, italic) => {
        const font = this.font({ face: face.value, bold, italic });
        const key = `${font}\u0000${text}`;
        let width = this.widths.get(key);
        if (width === undefined) {
            this.context.font = font;
            width = Math.round(this.context.measureText(text).width);
            this.widths.set(key, width);
        }
        return width;
    };

    // A font's ascent and descent in whole pixels, as a label lays its text out.
    metrics(font: string): { ascent: number; descent: number } {
        let metrics = this.fontMetrics.get(font);
        if (!metrics) {
            this.context.font = font;
            const measured = this.context.measureText("A");
            metrics = {
                ascent: Math.round(measured.fontBoundingBoxAscent),
                descent: Math.round(measured.fontBoundingBoxDescent),
            };
            this.fontMetrics.set(font, metrics);
        }
        return metrics;
    }

    // What was measured before a font arrived is wrong now.
    forgetWidths(): void {
        this.widths.clear();
        this.fontMetrics.clear();
    }

    // Loads the fonts the labels are in, each once (a face the site carries holds all the alphabets it
    // is cut to); true when a face came that was not there before, so that the text was measured in
    // another.
    async loadFor(labels: readonly Label[]): Promise<boolean> {
        const wanted = new Map<string, string>();
        for (const label of labels) {
            const font = this.font(label);
            if (!this.requested.has(font)) wanted.set(font, (wanted.get(font) ?? "") + label.caption);
        }
        const arrived = await Promise.all([...wanted].map(([font, text]) => this.load(font, text)));
        return arrived.includes(true);
    }

    // Loads a font's faces for the text; true when one of them had not been loaded before.
    async load(font: string, text: string): Promise<boolean> {
        this.requested.add(font);
        let arrived = false;
        for (const face of await document.fonts.load(font, text)) {
            arrived ||= !this.loadedFaces.has(face);
            this.loadedFaces.add(face);
        }
        return arrived;
    }
}
