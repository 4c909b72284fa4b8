// The preview's fonts, as the page has them: the designed faces where the system has them, otherwise the
// faces the page carries, whose letters are as wide (see the site's CSS), and the system's own fonts
// for what neither holds (emoji, scripts the page carries no font for).
import type { DesignerModel, Measure, PackedLabels } from "./designer_model";

const systemFallbacks = `"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif`;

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
        labels.push({ left: n[k], top: n[k + 1], width: n[k + 2], face: n[k + 3], bold: n[k + 4] !== 0, italic: n[k + 5] !== 0, underline: n[k + 6] !== 0, color: n[k + 7], caption });
    }
    return labels;
}

export class PreviewFonts {
    private readonly families: Map<number, string>;
    private readonly context: CanvasRenderingContext2D;
    private readonly widths = new Map<string, number>();
    private readonly fontMetrics = new Map<string, { ascent: number; descent: number }>();
    private readonly loaded = new Set<string>(); // font and caption

    constructor(model: DesignerModel, private readonly pixelSize: number) {
        this.families = new Map([
            [model.FontFace.ArialUnicodeMS.value, "Preview Sans"],
            [model.FontFace.ArialNarrow.value, "Preview Narrow"],
            [model.FontFace.LucidaSansUnicode.value, "Preview Wide"],
        ]);
        this.context = document.createElement("canvas").getContext("2d")!;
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
            metrics = { ascent: Math.round(measured.fontBoundingBoxAscent), descent: Math.round(measured.fontBoundingBoxDescent) };
            this.fontMetrics.set(font, metrics);
        }
        return metrics;
    }

    // What was measured before a font arrived is wrong now.
    forgetWidths(): void {
        this.widths.clear();
        this.fontMetrics.clear();
    }

    // Loads the fonts the labels need for their captions; true when one was not loaded before. What
    // was loaded once is not asked after again: a keystroke asks about its new character alone.
    async loadFor(labels: readonly Label[]): Promise<boolean> {
        const texts = new Map<string, string>();
        for (const label of labels) {
            const font = this.font(label);
            if (!this.loaded.has(`${font}\u0000${label.caption}`)) texts.set(font, (texts.get(font) ?? "") + label.caption);
        }
        const missing = [...texts].filter(([font, text]) => !document.fonts.check(font, text));
        const remember = () => {
            for (const label of labels) this.loaded.add(`${this.font(label)}\u0000${label.caption}`);
        };
        if (missing.length === 0) {
            remember();
            return false;
        }
        await Promise.all(missing.map(([font, text]) => document.fonts.load(font, text)));
        remember();
        return true;
    }
}
