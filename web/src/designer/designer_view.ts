// The designer's page: a view of the nickname's document (the model's Design) and the board that wires
// the page's controls to it. Every edit goes to the design; each change refreshes the preview, the code,
// the counter, the fit and brighten buttons and the controls that show the design, in one place.
import type { Change, Design, DesignerModel, EditKind, Look, Shown } from "./designer_model";
import { BrightenButton } from "./brighten_button";
import { CodeField } from "./code_field";
import { CounterLine } from "./counter_line";
import { followCounterButtons } from "./counter_row";
import { FitButton } from "./fit_button";
import { NameField } from "./name_field";
import { NoteLabel } from "./note_label";
import { PreviewCanvas } from "./preview_canvas";
import { PreviewFonts, unpackLabels } from "./preview_fonts";
import { ReadabilityLine } from "./readability_line";
import { Sharing } from "./sharing";
import { FillPanel } from "./panels/fill_panel";
import { GradientPanel } from "./panels/gradient_panel";
import { LookEditorPanel } from "./panels/look_editor_panel";
import { LooksPanel, type LookRef } from "./panels/looks_panel";
import { ResetPanel } from "./panels/reset_panel";
import { SpecialSymbolsPanel } from "./panels/special_symbols_panel";
import { StylePanel } from "./panels/style_panel";
import { SymbolPanel } from "./panels/symbol_panel";
import { ContextMenu } from "../shared/context_menu";
import { ChoiceList, byId, childOf, placed } from "../shared/dom";
import { tr } from "../shared/texts";
import { CodeLoader, type CodeSource } from "./load_code";
import { notePhrases } from "./load_notes";
import { signText } from "./sign_texts";
import { PageAddress } from "./page_address";
import { PageKeys, shortcutText } from "./page_keys";
import { LookNameDialog } from "./look_name_dialog";
import { LooksStorage } from "./looks_storage";
import { chooseLooksFile, downloadLooks, pageLooksStore } from "./my_looks_files";

// The finger layout: a narrow screen, or a screen touched rather than pointed at.
export const FingerLayout = "(max-width: 599px), (pointer: coarse)";

export class DesignerView {
    private readonly nameField: NameField;
    private readonly operations: ChoiceList<HTMLElement>;
    private readonly resetPanel: ResetPanel;
    private readonly fillPanel: FillPanel;
    private readonly gradientPanel: GradientPanel;
    private readonly symbolPanel: SymbolPanel;
    private readonly stylePanel: StylePanel;
    private readonly specialSymbolsPanel: SpecialSymbolsPanel;
    private readonly looksPanel: LooksPanel;
    private readonly lookEditorPanel: LookEditorPanel;
    private readonly nameDialog: LookNameDialog;
    private readonly looksStorage = new LooksStorage();
    private readonly preview: PreviewCanvas;
    private readonly counter: CounterLine;
    private readonly fitButton: FitButton;
    private readonly brightenButton: BrightenButton;
    private readonly readabilityLine: ReadabilityLine;
    private readonly note: NoteLabel;
    private readonly codeField: CodeField;
    private readonly codeLoader: CodeLoader;
    private readonly sharing: Sharing;
    private readonly undoButton = byId("undo", HTMLButtonElement);
    private readonly redoButton = byId("redo", HTMLButtonElement);
    private readonly startCode: string;
    private address: PageAddress | undefined; // there once the page has opened the address it started with
    private readonly looks: Look[];
    private frameLeft: number | null = null; // where the frame round the chosen symbol stands
    private myLookFitsScheduled = false; // a decision of my looks' ticks waits for the next frame
    private signShown = 0; // the view model's number of the sign on the counter's line

    constructor(
        private readonly model: DesignerModel,
        private readonly design: Design,
        private readonly fonts: PreviewFonts,
    ) {
        // The swatches show the same few codes over and over.
        const codes = new Map<number, string>();
        const codeOf = (color: number) => {
            let code = codes.get(color);
            if (code === undefined) codes.set(color, (code = model.colorCode(color)));
            return code;
        };
        this.startCode = design.shown().code;

        const preview = byId("preview");
        preview.setAttribute("aria-label", tr("designer::DesignerWindow", "Nickname preview"));
        this.preview = new PreviewCanvas(
            preview,
            fonts,
            (density) => `pictures/designer_background${density > 1 ? "@2x" : ""}.jpg`,
        );
        this.sharing = new Sharing(model, design, this.preview);

        const nameInput = byId("name", HTMLInputElement);
        nameInput.title = tr("designer::DesignerWindow", "Enter a name");
        nameInput.setAttribute("aria-label", nameInput.title);
        this.nameField = new NameField(nameInput, model, design.shown().text);

        this.resetPanel = new ResetPanel(byId("reset-panel"));
        this.fillPanel = new FillPanel(byId("fill-panel"), model.defaultColor, codeOf);
        this.gradientPanel = new GradientPanel(byId("gradient-panel"), model.defaultColor, codeOf);
        this.symbolPanel = new SymbolPanel(byId("symbol-panel"), model.defaultColor, codeOf);
        this.stylePanel = new StylePanel(byId("style-panel"), model);
        this.specialSymbolsPanel = new SpecialSymbolsPanel(byId("special-symbols-panel"), () =>
            model.specialSymbolLines(),
        );
        this.looks = model.looks();
        const edit = (change: Change) => this.changed(change);
        this.nameDialog = new LookNameDialog(model);
        this.looksPanel = new LooksPanel(byId("looks-panel"), model, this.looks, {
            apply: (look, fitted) => this.applyLook(look, fitted),
            edit: (look) => this.editLook(look),
            saveAsMine: (look, name) =>
                this.nameDialog.ask("save", name, (given) => edit(design.saveReadyLookAsMine(look, given))),
            rename: (id, name) =>
                this.nameDialog.ask("rename", name, (given) => edit(design.renameMyLook(id, given))),
            remove: (id) => edit(design.deleteMyLook(id)),
            copyLink: (look, name) =>
                this.sharing.copyLookLink(
                    "ready" in look
                        ? design.readyLookLinkFragment(look.ready, name)
                        : design.myLookLinkFragment(look.mine),
                ),
            exportLooks: () => downloadLooks(design.exportMyLooks()),
            importLooks: () =>
                chooseLooksFile(model.maxLooksFileBytes, (file) =>
                    // A file the browser cannot read is, to the player, no looks file.
                    edit(
                        "text" in file
                            ? design.importLooks(file.text)
                            : design.showNote(model.NotePhrase.ImportNotLooksFile, []),
                    ),
                ),
        });
        this.lookEditorPanel = new LookEditorPanel(byId("look-editor-panel"), model, {
            choose: (index) => edit(design.chooseStop(index)),
            addAt: (position) =>
                edit(position === null ? design.addStopInWidestGap() : design.addStopAt(position)),
            removeChosen: () => edit(design.removeChosenStop()),
            recolorChosen: (color) => edit(design.recolorChosenStop(color)),
            setBlend: (blend) => edit(design.setBlend(blend)),
            step: (step) => edit(design.stepChosenStop(step)),
            beginDrag: (index) => edit(design.beginStopDrag(index)),
            dragTo: (position) => edit(design.dragStopTo(position)),
            endDrag: () => edit(design.endStopDrag()),
            save: (button) => this.saveEditorLook(button),
        });
        this.lookEditorPanel.onRepaint = () => this.showLookEditor();
        // The operation list's items, in its order, each with the panel it shows.
        this.operations = new ChoiceList("operation", tr("designer::DesignerWindow", "Choice of operation"), [
            { text: tr("designer::DesignerWindow", "Reset"), value: byId("reset-panel") },
            { text: tr("designer::DesignerWindow", "Solid fill"), value: byId("fill-panel") },
            { text: tr("designer::DesignerWindow", "Gradient fill"), value: byId("gradient-panel") },
            { text: tr("designer::DesignerWindow", "Single symbol"), value: byId("symbol-panel") },
            { text: tr("designer::DesignerWindow", "Text style"), value: byId("style-panel") },
            { text: tr("designer::DesignerWindow", "Special symbols"), value: byId("special-symbols-panel") },
            { text: tr("designer::DesignerWindow", "Looks"), value: byId("looks-panel") },
            { text: tr("designer::DesignerWindow", "Look editor"), value: byId("look-editor-panel") },
        ]);
        byId("operation").replaceWith(placed(this.operations.select, "operationBox"));

        this.counter = new CounterLine(byId("counter"), model.codeLimit, model.signShownMs);
        this.fitButton = new FitButton(byId("fit", HTMLButtonElement), model.codeLimit);
        this.brightenButton = new BrightenButton(byId("brighten", HTMLButtonElement));
        this.readabilityLine = new ReadabilityLine(byId("readability"), matchMedia(FingerLayout));
        followCounterButtons(childOf(byId("window"), ".counter-row", HTMLElement), [
            byId("brighten"),
            byId("fit"),
        ]);
        this.note = new NoteLabel(byId("note"));
        byId("result-label").textContent = tr("designer::DesignerWindow", "Result:");
        byId("result-label").title = tr("designer::DesignerWindow", "Result");
        this.codeField = new CodeField(byId("code", HTMLInputElement), byId("copy-code", HTMLButtonElement));
        this.codeLoader = new CodeLoader(byId("load-code", HTMLButtonElement));
        this.undoButton.textContent = tr("designer::HistoryActions", "Undo");
        this.redoButton.textContent = tr("designer::HistoryActions", "Redo");
    }

    // Wires the controls, shows the design and opens the one the page's address holds, if any.
    start(address: string): void {
        this.connect();
        this.design.keepLooksIn(pageLooksStore(this.looksStorage));
        this.showDesign();
        this.showMessages();
        this.openAddress(address);
    }

    // The name field takes the first focus, as the window's does, unless the player has moved it.
    takeFirstFocus(): void {
        if (document.activeElement === document.body) this.nameField.input.focus({ preventScroll: true });
    }

    // Opens the design a page address's fragment holds, as a paste of its code would; an address
    // without a fragment leaves the design as it is. Then the address holds the design shown, also
    // when its fragment held none, so that a reload shows what the page shows.
    private openAddress(address: string): void {
        if (new URL(address).hash.length > 1) this.load(address);
        this.address ??= new PageAddress(this.startCode, (code) => this.model.linkFragment(code));
        this.address.follow(this.design.shown().code);
    }

    private connect(): void {
        const edit = (change: Change) => this.changed(change);
        const m = this.model,
            d = this.design;
        this.nameField.onChange = (text, kind: EditKind) => edit(d.setText(text, kind));
        this.nameField.onUndo = (redo) => edit(redo ? d.redo() : d.undo());
        this.nameField.onCodePasted = () => edit(d.showNote(m.NotePhrase.CodePastedAsText, []));
        this.operations.onChange = (panel) => this.showPanel(panel);
        this.resetPanel.onResetAll = () => edit(d.reset());
        this.resetPanel.onRandomColors = () => edit(d.paintRandomColors());
        this.fillPanel.onSegmentPicked = (count, k, color) => edit(d.paintSegment(count, k, color));
        this.gradientPanel.onStopPicked = (count, runLength, stop) =>
            edit(d.paintGradientStop(count, runLength, stop.k, stop.previous, stop.picked, stop.next));
        this.symbolPanel.onNumberChanged = () => this.showFrame();
        // A number outside 1..45 names no slot: the design colours none.
        this.symbolPanel.onColorPicked = (number, color) => edit(d.paintSymbol(number, color));
        this.stylePanel.onToggled = (style, ticked) => edit(d.setStyle(style, ticked));
        this.specialSymbolsPanel.onSymbolChosen = (symbol) => {
            // A full field takes nothing more: said, since the list shows no change of its own.
            if (!this.nameField.insertSymbol(symbol))
                edit(d.showNote(m.NotePhrase.NameFull, [String(m.maxSymbols)]));
        };
        // Another tab saved, renamed or deleted a look.
        this.looksStorage.onChanged(() => edit(d.reloadMyLooks()));
        this.looksPanel.onScrolled = () => this.decideMyLookFitsSoon();
        // Each says what it did on the counter's line, the count still there.
        const fit = () => edit(d.fit());
        const brighten = () => edit(d.brighten());
        this.fitButton.onFit = fit;
        this.brightenButton.onBrighten = brighten;
        this.codeField.onCopy = () => this.sharing.copyCode();
        this.codeField.onLoad = (text) => this.load(text);
        this.codeLoader.onLoad = (text, source) => this.load(text, source);
        this.undoButton.addEventListener("click", () => edit(d.undo()));
        this.redoButton.addEventListener("click", () => edit(d.redo()));
        this.counter.onSignTimeUp = () => edit(d.endSign());
        this.sharing.onDone = (sign, detail) => edit(d.showSign(sign, detail));
        this.sharing.onFailed = (error) => edit(d.showNote(m.NotePhrase.CopyFailed, [error]));
        this.preview.element.addEventListener("contextmenu", (event) =>
            ContextMenu.openAt(event, [
                {
                    text: tr("designer::SharingActions", "Save picture…"),
                    shortcut: shortcutText("savePicture"),
                    run: () => this.sharing.savePicture(),
                },
                {
                    text: tr("designer::SharingActions", "Copy picture"),
                    shortcut: shortcutText("copyPicture"),
                    run: () => this.sharing.copyPicture(),
                },
                {
                    text: tr("designer::SharingActions", "Copy link"),
                    shortcut: shortcutText("copyLink"),
                    run: () => this.sharing.copyLink(),
                },
                this.codeLoader.menuItem(),
            ]),
        );
        // The code field's menu on a wide screen is the page's, as the window's is its own; a finger's
        // long press keeps the browser's, which selects.
        this.codeField.input.addEventListener("contextmenu", (event) => {
            if (matchMedia(FingerLayout).matches) return;
            ContextMenu.openAt(event, [
                {
                    text: tr("designer::SharingActions", "Copy code"),
                    shortcut: shortcutText("copyCode"),
                    run: () => this.sharing.copyCode(),
                },
                this.codeLoader.menuItem(),
                {
                    text: tr("designer::SharingActions", "Copy link"),
                    shortcut: shortcutText("copyLink"),
                    run: () => this.sharing.copyLink(),
                },
            ]);
        });
        new PageKeys({
            undo: () => edit(d.undo()),
            redo: () => edit(d.redo()),
            fit: () => this.fitButton.available && fit(),
            brighten: () => this.brightenButton.available && brighten(),
            copyCode: () => this.sharing.copyCode(),
            copyLink: () => this.sharing.copyLink(),
            copyPicture: () => this.sharing.copyPicture(),
            savePicture: () => this.sharing.savePicture(),
            loadCode: (text) => this.load(text),
        });
        // An address edited to another design's fragment loads it, as opening it would.
        window.addEventListener("hashchange", () => this.openAddress(location.href));
        // A link to the picker takes the design along in its fragment, for the picker's link back (the
        // site keeps a design nowhere but in addresses): set as the link is followed, by a click, a tap,
        // a middle click or its menu, so that it holds the design of that moment.
        const carryDesign = (event: Event) => {
            const link =
                event.target instanceof Element
                    ? event.target.closest<HTMLAnchorElement>('a[href^="picker.html"]')
                    : null;
            if (!link) return;
            this.address?.flush();
            link.href = `picker.html${location.hash}`;
        };
        for (const type of ["pointerdown", "click", "auxclick", "contextmenu"])
            document.addEventListener(type, carryDesign, true);
    }

    private applyLook(look: LookRef, fitted: boolean): void {
        if ("ready" in look) {
            this.changed(this.design.applyLook(look.ready, fitted));
            this.gradientPanel.showLook(this.looks[look.ready].colors);
        } else {
            this.changed(this.design.applyMyLook(look.mine, fitted));
        }
    }

    // The look applied as it is, to be edited: my look's Save then replaces it.
    private editLook(look: LookRef): void {
        if ("ready" in look) this.applyLook(look, false);
        else this.changed(this.design.editMyLook(look.mine));
        const panel = this.lookEditorPanel.panel;
        this.operations.showValue(panel);
        this.showPanel(panel);
        this.lookEditorPanel.focusChosen();
    }

    // The look editor's look kept among mine: under a new name, or, while it is my look being edited,
    // from a small menu, written over that look too.
    private saveEditorLook(button: HTMLButtonElement): void {
        const d = this.design;
        const saveAs = () => this.nameDialog.ask("save", "", (name) => this.changed(d.saveAsMyLook(name)));
        const shown = d.shown();
        const edited = shown.myLooks.find((look) => look.id === shown.editedMyLook);
        if (!edited) {
            saveAs();
            return;
        }
        ContextMenu.openUnder(button, [
            {
                text: tr("designer::LookEditorPanel", "Save “%1”", edited.name),
                run: () => this.changed(d.saveEditedMyLook()),
            },
            { text: tr("designer::LookEditorPanel", "Save as my look…"), run: saveAs },
        ]);
    }

    // The one place the page follows the view model: what changed decides what is shown again.
    private changed(change: Change): void {
        const c = this.model.Change;
        if (change === c.None) return;
        if (change === c.MyLooks) {
            this.showMyLooks(this.design.shown());
            this.showMessages();
            return;
        }
        if (change === c.LookEditor) {
            this.showLookEditor();
            return;
        }
        if (change === c.Preview) {
            this.showPreview();
            return;
        }
        if (change === c.Design) this.showDesign();
        this.showMessages();
    }

    // Shows the nickname a code or a link describes; the view model says in the note what the designer
    // could not hold, or that the clipboard (or the text pasted into the page's field) held no nickname,
    // or the link no code.
    private load(codeOrLink: string, source: CodeSource = "clipboard"): void {
        const s = this.model.LoadSource;
        this.changed(this.design.load(codeOrLink, source === "field" ? s.PastedText : s.Clipboard));
    }

    private showPanel(panel: HTMLElement): void {
        for (const shown of document.querySelectorAll<HTMLElement>("#panels > .panel"))
            shown.hidden = shown !== panel;
        if (panel.id === "special-symbols-panel") this.specialSymbolsPanel.shown();
        if (panel === this.looksPanel.panel) this.decideMyLookFitsSoon();
        // The editor opens on the look last applied or edited, else on the gradient panel's stops.
        if (panel === this.lookEditorPanel.panel) {
            const stops = [];
            for (let k = 1; k <= this.gradientPanel.count; ++k) stops.push(this.gradientPanel.colorOf(k));
            this.changed(this.design.openLookEditor(stops));
            this.showLookEditor();
        }
        this.showFrame();
    }

    // The frame round the chosen symbol shows with the single-symbol panel; a number that names no slot
    // leaves it where it was.
    private showFrame(): void {
        const left = this.design.frameLeft(this.symbolPanel.number);
        if (left !== null) this.frameLeft = left;
        this.showPreview();
    }

    private showPreview(): void {
        const packed = this.design.labels();
        const shadows = unpackLabels(packed.shadows),
            glyphs = unpackLabels(packed.glyphs);
        const framed = !this.symbolPanel.panel.hidden;
        this.preview.show({
            shadows,
            glyphs,
            frameLeft: framed ? this.frameLeft : null,
            frameTop: this.model.previewTop,
        });
        // A font that was not there yet measured the text with another: once it is, measure again.
        this.fonts.loadFor(glyphs).then(
            (arrived) => {
                if (!arrived) return;
                this.fonts.forgetWidths();
                if (this.design.remeasure() === this.model.Change.None) this.showPreview();
                else this.changed(this.model.Change.Preview);
            },
            () => undefined, // one that cannot be had leaves the system's in its place
        );
    }

    // The name field, the style boxes, the preview, the frame, the code, the buttons, what reads badly
    // on the panel and the looks' marks as the view model shows them, and the page's address with them.
    private showDesign(): void {
        const shown = this.design.shown();
        this.symbolPanel.setMaximumNumber(shown.text.length);
        this.showFrame();
        this.codeField.show(shown.code);
        this.fitButton.showFor(shown.fitShown, shown.fitEnabled);
        this.readabilityLine.showCount(shown.hardToRead, shown.hardToReadRuns);
        this.brightenButton.showFor(shown.hardToReadRuns);
        this.looksPanel.showFits((look) => (shown.fittingLooks & (1 << look)) !== 0);
        this.showMyLooks(shown);
        this.nameField.show(shown.text);
        this.stylePanel.showStyles((style) => (shown.styles & (1 << style.value)) !== 0);
        this.undoButton.disabled = !shown.canUndo;
        this.redoButton.disabled = !shown.canRedo;
        this.address?.follow(shown.code);
        this.showLookEditor();
    }

    // My looks' tiles, made again only when they changed, else their ticks; those an edit left to
    // decide are decided once it has shown.
    private showMyLooks(shown: Shown): void {
        this.looksPanel.showMyLooks(shown.myLooks, shown.myLooksNumber);
        this.lookEditorPanel.showSaveMenu(shown.editedMyLook !== "");
        if (shown.myLookFitsPending) this.decideMyLookFitsSoon();
    }

    // After the next frame, the ticks of the tiles of mine then in sight: the rest when they come into it.
    private decideMyLookFitsSoon(): void {
        if (this.myLookFitsScheduled) return;
        this.myLookFitsScheduled = true;
        requestAnimationFrame(() =>
            setTimeout(() => {
                this.myLookFitsScheduled = false;
                const [first, count] = this.looksPanel.myLooksInSight();
                if (count > 0) this.changed(this.design.decideMyLookFits(first, count));
            }, 0),
        );
    }

    // The look editor as the view model shows it, while its panel shows.
    private showLookEditor(): void {
        const panel = this.lookEditorPanel;
        if (panel.panel.hidden || panel.width === 0) return;
        panel.show(this.design.shown().lookEditor, this.design.sampleLook(panel.width));
    }

    // The counter's line and the note, as the view model says.
    private showMessages(): void {
        const shown = this.design.shown();
        this.counter.showCount(shown.codeLength, shown.overLimit);
        if (shown.sign === this.model.Sign.None) this.counter.endSign();
        // Another sign, even the same again, starts its time anew.
        else if (shown.signNumber !== this.signShown) this.counter.showSign(signText(this.model, shown));
        this.signShown = shown.signNumber;
        if (shown.note.length === 0) this.note.dismiss();
        else this.note.show(notePhrases(this.model, shown.note, matchMedia(FingerLayout).matches));
        const offers = this.model.NoteOffer;
        this.note.showOffer(
            shown.noteOffer === offers.BringBackLook
                ? {
                      text: tr("designer::LooksPanel", "Bring back"),
                      run: () => this.changed(this.design.bringBackLook()),
                  }
                : shown.noteOffer === offers.SaveLinkedLook
                  ? {
                        text: tr("designer::LooksPanel", "Save to my looks"),
                        run: () => this.changed(this.design.saveLinkedLook()),
                    }
                  : null,
        );
    }
}
