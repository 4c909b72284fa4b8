// The note's phrases in the page's language, in a few words each: what the designer changed of a loaded
// code because it cannot hold it, why a load loaded nothing, and the page's own notes. A code pasted into
// the name names the way the device has to load it.
import type { DesignerModel, NotePart } from "./designer_model";
import { tr } from "../shared/texts";
import { codePastedAsTextNote } from "./load_code";

export function notePhrases(model: DesignerModel, note: readonly NotePart[], finger: boolean): string[] {
    const p = model.NotePhrase;
    return note.map(({ phrase, arguments: [first = "", second = "", third = ""] }) => {
        switch (phrase) {
            case p.StyleAfterFirstSymbol:
                return tr("LoadNotes", "styles after the 1st symbol left out");
            case p.Capitals:
                return tr("LoadNotes", "letters after $t made capitals");
            case p.LinkTarget:
                return tr("LoadNotes", "link target left out");
            case p.UnclosedLinkTarget:
                return tr("LoadNotes", "“[” without “]” kept as text");
            case p.UnknownCode:
                return tr("LoadNotes", "unknown codes left out");
            case p.ShortColor:
                return tr("LoadNotes", "short colour padded with zeros");
            case p.TooLong:
                return tr("LoadNotes", "nickname cut to %1 symbols", first);
            case p.ExtraLines:
                return tr("LoadNotes", "only the 1st line read");
            case p.ControlCharacters:
                return tr("LoadNotes", "control characters left out");
            case p.NoCodeOnClipboard:
                return tr("designer::DesignerWindow", "no nickname code on the clipboard");
            case p.NoCodeInText:
                return tr("Page", "the text holds no nickname code");
            case p.LinkWithoutCode:
                return tr("designer::DesignerWindow", "the link holds no nickname code");
            case p.CodePastedAsText:
                return codePastedAsTextNote(finger);
            case p.NameFull:
                return tr("designer::DesignerWindow", "the nickname already has %1 symbols", first);
            case p.CopyFailed:
                return tr("Page", "could not copy: %1", first);
            case p.LookDeleted:
                return tr("designer::LooksPanel", "“%1” deleted", first);
            case p.LookFromLink:
                return tr("designer::LooksPanel", "look “%1” from the link", first);
            case p.LinkHoldsNoLook:
                return tr("designer::LooksPanel", "the link holds no look");
            case p.LooksSetAside:
                return tr(
                    "designer::LooksPanel",
                    "the looks file could not be read whole: it was set aside as %1, and the looks that could be read are kept",
                    first,
                );
            case p.LooksNotSaved:
                return tr(
                    "designer::LooksPanel",
                    "the looks could not be saved (%1); they stay here until the designer closes",
                    first,
                );
            case p.LooksFull:
                return tr(
                    "designer::LooksPanel",
                    "%1 looks are kept already: delete one to save another",
                    first,
                );
            case p.LooksCouldNotSetAside:
                return tr(
                    "designer::LooksPanel",
                    "the looks file cannot be read and could not be set aside, so nothing is saved to it",
                );
            case p.LooksImported:
                return tr(
                    "designer::LooksPanel",
                    "looks imported: %1 added, %2 already kept, %3 not fitting",
                    first,
                    second,
                    third,
                );
            case p.ImportTooBig:
                return tr("designer::LooksPanel", "nothing imported: the file is over 1 MB");
            case p.ImportNotLooksFile:
                return tr("designer::LooksPanel", "nothing imported: it is not a looks file");
            case p.ImportNewerFormat:
                return tr("designer::LooksPanel", "nothing imported: the file is from a newer version");
            case p.ImportBadLook:
                return tr("designer::LooksPanel", "nothing imported: a look in the file cannot be read");
            default:
                return ""; // the desktop's alone (the command line, a picture saved)
        }
    });
}
