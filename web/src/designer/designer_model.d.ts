// The designer's model, compiled to WebAssembly (web/module/designer_module.cpp says what it gives).
// Enumerations are opaque values, compared by identity.

export interface FontFace {
    readonly value: number;
}
export interface Style {
    readonly value: number;
}
export interface EditKind {
    readonly value: number;
}
export interface Change {
    readonly value: number;
}
export interface LoadSource {
    readonly value: number;
}
export interface Sign {
    readonly value: number;
}
export interface NotePhrase {
    readonly value: number;
}
export interface Blend {
    readonly value: number;
}
export interface LookStep {
    readonly value: number;
}
export interface NoteOffer {
    readonly value: number;
}

// A colour laid out 0x00BBGGRR.
export type Color = number;

// Measures text in a preview font: its width in whole pixels.
export type Measure = (
    text: string,
    face: FontFace,
    bold: boolean,
    italic: boolean,
    underline: boolean,
) => number;

// The labels to paint, packed: for each, its left, top, width, face (a FontFace's value), bold,
// italic, underline (0 or 1), colour and the length of its caption; the captions one after another.
export interface PackedLabels {
    numbers: Int32Array;
    captions: string;
}

export interface Look {
    name: string; // in English, as the looks panel names it
    colors: Color[];
}

// A phrase of the note, which the page puts into words.
export interface NotePart {
    phrase: NotePhrase;
    arguments: string[];
}

export interface LookStop {
    color: Color;
    position: number; // 0: the first symbol, 1: the last
}

// What the look editor shows: the look being edited, in the order of its stops, and its chosen stop.
export interface LookEditorShown {
    stops: LookStop[];
    blend: Blend;
    chosen: number;
    canAddStop: boolean;
    canRemoveStop: boolean;
}

// One of my looks as its tile shows it.
export interface MyLookShown {
    id: string;
    name: string; // the player's
    blend: Blend;
    stops: LookStop[];
    fits: boolean; // into the limit as the nickname stands
}

// The page's store of my looks, as the model asks it; every answer, never a throw (problems in the
// page's words).
export interface PageLooksStore {
    read(): { value: string | null } | { problem: string };
    write(text: string): { written: boolean } | { problem: string };
    // The key the unreadable value went to ("": there was none), or why it could not be.
    setAside(): { key: string } | { problem: string };
}

// What the page shows besides the preview, as the view model decides it.
export interface Shown {
    text: string;
    styles: number; // bit k: the style whose value is k
    code: string;
    codeLength: number; // in UTF-16 units
    overLimit: boolean;
    sign: Sign; // what the counter's line says in place of the count
    signDetail: string; // the file name of a saved picture
    signNumber: number; // counts the signs given: the same sign again is a new one
    fitShown: boolean;
    fitEnabled: boolean; // not: the text and its styles alone are over the limit
    hardToRead: number; // how many letters are hard to read on the game's panel
    hardToReadRuns: string[]; // those letters, in the runs they stand in
    fittingLooks: number; // bit k: look k fits into the limit as the nickname stands
    note: NotePart[]; // empty: no note
    canUndo: boolean;
    canRedo: boolean;
    lookEditor: LookEditorShown;
    myLooks: MyLookShown[]; // in the order saved
    myLooksNumber: number; // another number: my looks changed (their fits aside)
    myLooksFull: boolean; // no more can be saved
    editedMyLook: string; // the id of my look being edited, which its Save replaces; "": none
    editedMyLookChanged: boolean;
    myLookFitsPending: boolean; // my looks' ticks are as last decided: decideMyLookFits decides them
    noteOffer: NoteOffer; // what the note offers to do, beside what it says
}

// The view model of the nickname's document and its history. Each call says what it changed.
export interface Design {
    shown(): Shown;
    length(): number;
    // The shadows and the glyphs that show, each in the order they are painted, bottom first.
    labels(): { shadows: PackedLabels; glyphs: PackedLabels };
    frameLeft(number: number): number | null;
    // The colours of the look being edited across a bar of that many pixels.
    sampleLook(width: number): Uint32Array;

    setText(text: string, kind: EditKind): Change;
    setStyle(style: Style, on: boolean): Change;
    paintSegment(segmentCount: number, k: number, color: Color): Change;
    paintGradientStop(
        stopCount: number,
        runLength: number,
        k: number,
        previous: Color,
        picked: Color,
        next: Color,
    ): Change;
    paintSymbol(number: number, color: Color): Change;
    paintRandomColors(): Change;
    reset(): Change;
    applyLook(look: number, fitted: boolean): Change;
    // The look editor: each gesture as the editor's call; positions 0..1 along the bar.
    openLookEditor(gradientStops: Color[]): Change;
    chooseStop(index: number): Change;
    addStopAt(position: number): Change;
    addStopInWidestGap(): Change;
    removeChosenStop(): Change;
    recolorChosenStop(color: Color): Change;
    setBlend(blend: Blend): Change;
    stepChosenStop(step: LookStep): Change;
    beginStopDrag(index: number): Change;
    dragStopTo(position: number): Change;
    endStopDrag(): Change;
    remeasure(): Change;
    fit(): Change;
    brighten(): Change;
    load(codeOrLink: string, source: LoadSource): Change;
    undo(): Change;
    redo(): Change;
    showSign(sign: Sign, detail: string): Change;
    endSign(): Change;
    showNote(phrase: NotePhrase, parts: string[]): Change;
    // My looks: kept in the store, which is read at once, and read again when another tab changed it.
    keepLooksIn(store: PageLooksStore): Change;
    reloadMyLooks(): Change;
    applyMyLook(id: string, fitted: boolean): Change;
    editMyLook(id: string): Change;
    saveAsMyLook(name: string): Change; // the look editor's look
    saveReadyLookAsMine(look: number, name: string): Change;
    saveEditedMyLook(): Change;
    // The ticks an edit left pending, of count of my looks from first (those in sight).
    decideMyLookFits(first: number, count: number): Change;
    renameMyLook(id: string, name: string): Change;
    deleteMyLook(id: string): Change;
    bringBackLook(): Change;
    saveLinkedLook(): Change;
    exportMyLooks(): string; // a looks file's text
    importLooks(file: string): Change;
    // A look link's fragment ("look=…"): a ready-made look's under the name given, or my look's.
    readyLookLinkFragment(look: number, name: string): string;
    myLookLinkFragment(id: string): string;
    delete(): void;
}

export interface DesignerModel {
    Design: new (measure: Measure, text: string) => Design;
    FontFace: { ArialUnicodeMS: FontFace; ArialNarrow: FontFace; LucidaSansUnicode: FontFace };
    Style: { Link: Style; Transparent: Style; Italic: Style; Bold: Style; Wide: Style; Narrow: Style };
    EditKind: { Typing: EditKind; Paste: EditKind; SymbolInsertion: EditKind; Other: EditKind };
    Change: {
        None: Change;
        Design: Change;
        Preview: Change;
        Messages: Change;
        LookEditor: Change;
        MyLooks: Change;
    };
    Blend: { Classic: Blend; Oklab: Blend; Oklch: Blend; OklchLong: Blend };
    LookStep: {
        Back: LookStep;
        Forward: LookStep;
        LongBack: LookStep;
        LongForward: LookStep;
        ToStart: LookStep;
        ToEnd: LookStep;
    };
    LoadSource: { Clipboard: LoadSource; CommandLine: LoadSource; PastedText: LoadSource };
    Sign: {
        None: Sign;
        Fitted: Sign;
        Brightened: Sign;
        CodeCopied: Sign;
        LinkCopied: Sign;
        PictureCopied: Sign;
        PictureSaved: Sign;
    };
    NotePhrase: {
        StyleAfterFirstSymbol: NotePhrase;
        Capitals: NotePhrase;
        LinkTarget: NotePhrase;
        UnclosedLinkTarget: NotePhrase;
        UnknownCode: NotePhrase;
        ShortColor: NotePhrase;
        TooLong: NotePhrase;
        ExtraLines: NotePhrase;
        ControlCharacters: NotePhrase;
        NoCodeOnClipboard: NotePhrase;
        NoCodeOnCommandLine: NotePhrase;
        NoCodeInText: NotePhrase;
        LinkWithoutCode: NotePhrase;
        CodePastedAsText: NotePhrase;
        NameFull: NotePhrase;
        SaveFailed: NotePhrase;
        CopyFailed: NotePhrase;
        LookDeleted: NotePhrase;
        LookFromLink: NotePhrase;
        LinkHoldsNoLook: NotePhrase;
        LooksSetAside: NotePhrase;
        LooksNotSaved: NotePhrase;
        LooksFull: NotePhrase;
        LooksCouldNotSetAside: NotePhrase;
        LooksImported: NotePhrase;
        ImportTooBig: NotePhrase;
        ImportNotLooksFile: NotePhrase;
        ImportNewerFormat: NotePhrase;
        ImportBadLook: NotePhrase;
        ExportFailed: NotePhrase;
    };
    NoteOffer: { None: NoteOffer; BringBackLook: NoteOffer; SaveLinkedLook: NoteOffer };

    looks(): Look[];
    specialSymbolLines(): string[];
    // What the name holds after an edit took it from before to after; null when it is full and takes
    // nothing of what was added.
    holdNameEdit(before: string, after: string, cursor: number): { text: string; cursor: number } | null;
    linkFragment(code: string): string;
    looksLikeNickCode(text: string): boolean;
    pictureFileName(nickname: string): string;
    // A look's name by the model's rule: 1 to 40 characters, none a control character.
    isLookName(name: string): boolean;
    // The code a style box writes: "$" and its letter.
    styleCode(style: Style): string;
    colorCode(color: Color): string;

    codeLimit: number;
    maxLookNameLength: number; // in characters (code points)
    maxLooksFileBytes: number; // a larger file imports nothing
    signShownMs: number; // how long a sign stands on the counter's line unless an edit ends it
    maxSymbols: number;
    previewTop: number;
    previewFontPixelSize: number;
    defaultColor: Color;
    startNickname: string;
    englishStartNickname: string;
}

declare const createModel: (options?: { locateFile?: (path: string) => string }) => Promise<DesignerModel>;
export default createModel;
