// What the designer changed of a loaded code because it cannot hold it, in a few words each, in the
// order the model gives the changes.
import type { DesignerModel, LoadChange } from "./designer_model";
import { tr } from "../shared/texts";

export function loadNotes(model: DesignerModel, changes: readonly LoadChange[]): string[] {
    const c = model.LoadChange;
    const notes = new Map<LoadChange, string>([
        [c.StyleAfterFirstSymbol, tr("LoadNotes", "styles after the 1st symbol left out")],
        [c.Capitals, tr("LoadNotes", "letters after $t made capitals")],
        [c.LinkTarget, tr("LoadNotes", "link target left out")],
        [c.UnclosedLinkTarget, tr("LoadNotes", "“[” without “]” kept as text")],
        [c.UnknownCode, tr("LoadNotes", "unknown codes left out")],
        [c.ShortColor, tr("LoadNotes", "short colour padded with zeros")],
        [c.TooLong, tr("LoadNotes", "nickname cut to %1 symbols", model.maxSymbols)],
        [c.ExtraLines, tr("LoadNotes", "only the 1st line read")],
        [c.ControlCharacters, tr("LoadNotes", "control characters left out")],
    ]);
    return changes.map((change) => notes.get(change)!);
}
