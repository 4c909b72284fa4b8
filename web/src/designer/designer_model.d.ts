// The designer's model, compiled to WebAssembly (web/module/designer_module.cpp says what it gives).
// Enumerations are opaque values, compared by identity.

export interface FontFace { readonly value: number }
export interface Style { readonly value: number }
export interface EditKind { readonly value: number }
export interface LoadResult { readonly value: number }
export interface LoadChange { readonly value: number }

// A colour laid out 0x00BBGGRR.
export type Color = number;

// Measures text in a preview font: its width in whole pixels.
export type Measure = (text: string, face: FontFace, bold: boolean, italic: boolean, underline: boolean) => number;

// The labels to paint, packed: for each, its left, top, width, face (a FontFace's value), bold,
// italic, underline (0 or 1), colour and the length of its caption; the captions one after another.
export interface PackedLabels {
    numbers: Int32Array;
    captions: string;
}

export interface Load {
    result: LoadResult;
    changes: LoadChange[]; // in the order the note tells them
    changed: boolean;
}

export interface Look {
    name: string; // in English, as the looks panel names it
    colors: Color[];
}

// The nickname's document and its history. Each edit says whether it changed the design.
export interface Design {
    text(): string;
    code(): string;
    length(): number;
    overLimit(): boolean;
    canFit(): boolean;
    // Bit k says whether the style whose value is k is set.
    styles(): number;
    colorOf(number: number): Color;
    // Bit k says whether look k fits into the limit as the nickname stands.
    fittingLooks(): number;
    // How many letters are hard to read on the game's panel, and those letters in the runs they stand in
    // (one after another in the nickname), in its order.
    hardToRead(): { letters: number; runs: string[] };
    // The shadows and the glyphs that show, each in the order they are painted, bottom first.
    labels(): { shadows: PackedLabels; glyphs: PackedLabels };
    frameLeft(number: number): number | null;

    setText(text: string, kind: EditKind): boolean;
    setStyle(style: Style, on: boolean): boolean;
    paintSegment(segmentCount: number, k: number, color: Color): boolean;
    paintGradientStop(stopCount: number, runLength: number, k: number, previous: Color, picked: Color, next: Color): boolean;
    paintSymbol(number: number, color: Color): boolean;
    paintRandomColors(): boolean;
    reset(): boolean;
    fit(): boolean;
    brighten(): boolean;
    applyLook(look: number, fitted: boolean): boolean;
    remeasure(): boolean;
    load(codeOrLink: string): Load;

    canUndo(): boolean;
    canRedo(): boolean;
    undo(): boolean;
    redo(): boolean;
    delete(): void;
}

export interface DesignerModel {
    Design: new (measure: Measure, text: string) => Design;
    FontFace: { ArialUnicodeMS: FontFace; ArialNarrow: FontFace; LucidaSansUnicode: FontFace };
    Style: { Link: Style; Transparent: Style; Italic: Style; Bold: Style; Wide: Style; Narrow: Style };
    EditKind: { Typing: EditKind; Paste: EditKind; SymbolInsertion: EditKind; Other: EditKind };
    LoadResult: { Loaded: LoadResult; NoCode: LoadResult; LinkWithoutCode: LoadResult };
    LoadChange: {
        StyleAfterFirstSymbol: LoadChange;
        Capitals: LoadChange;
        LinkTarget: LoadChange;
        UnclosedLinkTarget: LoadChange;
        UnknownCode: LoadChange;
        ShortColor: LoadChange;
        TooLong: LoadChange;
        ExtraLines: LoadChange;
        ControlCharacters: LoadChange;
    };

    looks(): Look[];
    specialSymbolLines(): string[];
    // What the name holds after an edit took it from before to after; null when it is full and takes
    // nothing of what was added.
    holdNameEdit(before: string, after: string, cursor: number): { text: string; cursor: number } | null;
    linkFragment(code: string): string;
    looksLikeNickCode(text: string): boolean;
    pictureFileName(nickname: string): string;
    // The code a style box writes: "$" and its letter.
    styleCode(style: Style): string;
    colorCode(color: Color): string;

    codeLimit: number;
    maxSymbols: number;
    previewTop: number;
    previewFontPixelSize: number;
    defaultColor: Color;
    startNickname: string;
    englishStartNickname: string;
}

declare const createModel: (options?: { locateFile?: (path: string) => string }) => Promise<DesignerModel>;
export default createModel;
