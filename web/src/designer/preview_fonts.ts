// The preview's fonts, as the page has them: the designed faces where the system has them, otherwise the
// faces the page carries, whose letters are as wide (see the site's CSS), and the system's own fonts
// for what neither holds (emoji, scripts the page carries no font for).
import type { DesignerModel, FontFace, Label, Measure } from "./designer_model";

const systemFallbacks = `"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif`;

export interface FontSpec {
    face: FontFace;
    bold: boolean;
    italic: boolean;
}

export class PreviewFonts {
    private readonly families: Map<FontFace, string>;
    private readonly context: CanvasRenderingContext2D;
    private readonly widths = new Map<string, number>();
    private readonly fontMetrics = new Map<string, { ascent: number; descent: number }>();

    constructor(model: DesignerModel, private readonly pixelSize: number) {
        this.families = new Map([
            [model.FontFace.ArialUnicodeMS, "Preview Sans"],
            [model.FontFace.ArialNarrow, "Preview Narrow"],
            [model.FontFace.LucidaSansUnicode, "Preview Wide"],
        ]);
        this.context = document.createElement("canvas").getContext("2d")!;
    }

    // The CSS font of a label or slot.
    font(spec: FontSpec): string {
        return `${spec.italic ? "italic " : ""}${spec.bold ? "bold " : ""}${this.pixelSize}px "${this.families.get(spec.face)}", ${systemFallbacks}`;
    }

    // What the model measures with: the advance of the text in the font, rounded to whole pixels as the
    // desktop's labels measure it.
    readonly measure: Measure = (text, face, bold, italic) => {
        const font = this.font({ face, bold, italic });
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

    // Loads the fonts the labels need for their captions; true when one was not loaded before.
    async loadFor(labels: readonly Label[]): Promise<boolean> {
        const texts = new Map<string, string>();
        for (const label of labels) {
            const font = this.font(label);
            texts.set(font, (texts.get(font) ?? "") + label.caption);
        }
        const missing = [...texts].filter(([font, text]) => !document.fonts.check(font, text));
        if (missing.length === 0) return false;
        await Promise.all(missing.map(([font, text]) => document.fonts.load(font, text)));
        return true;
    }
}
