/*
 * Turns the model's note parts into translated phrases for the designer to show. The list overload
 * calls the single-part one for each entry, which picks the words by the part's phrase value and
 * fills the %1, %2 and %3 markers from its arguments by position. A caller short of room can pass
 * shortenPart, which is applied to look names, file paths and folders and leaves other arguments
 * as they are. Nothing is kept between calls, so their order does not matter.
 */
#include "designer/load_notes.h"

#include <QFileInfo>
#include <QKeySequence>

namespace designer {
namespace {

// An index past the end gives an empty string instead of reading outside the vector, so a part
// with too few arguments still makes a phrase, with nothing where the marker stood.
QString argument(const model::NotePart& part, std::size_t k) {
    return k < part.arguments.size() ? QString::fromStdU16String(part.arguments[k]) : QString();
}

// An empty std::function means no shortening. Calling one would throw std::bad_function_call,
// hence the test first.
QString shortened(const model::NotePart& part, std::size_t k,
                  const std::function<QString(const QString&)>& shortenPart) {
    const QString whole = argument(part, k);
    return shortenPart ? shortenPart(whole) : whole;
}

} // namespace

// Keeps one entry per part, in the same order. A part that has no words here still adds an empty
// string, so the list is as long as the note.
QStringList LoadNotes::of(const std::vector<model::NotePart>& note) {
    QStringList phrases;
    for (const model::NotePart& part : note)
        phrases << of(part);
    return phrases;
}

QString LoadNotes::of(const model::NotePart& part,
                      const std::function<QString(const QString&)>& shortenPart) {
    // The window's own notes keep the window's words.
    switch (part.phrase) {
    case model::NotePhrase::StyleAfterFirstSymbol:
        return tr("styles after the 1st symbol left out");
    case model::NotePhrase::Capitals:
        return tr("letters after $t made capitals");
    case model::NotePhrase::LinkTarget:
        return tr("link target left out");
    case model::NotePhrase::UnclosedLinkTarget:
        return tr("“[” without “]” kept as text");
    case model::NotePhrase::UnknownCode:
        return tr("unknown codes left out");
    case model::NotePhrase::ShortColor:
        return tr("short colour padded with zeros");
    // The number arrives as text: the argument “40” gives “nickname cut to 40 symbols”.
    case model::NotePhrase::TooLong:
        return tr("nickname cut to %1 symbols").arg(argument(part, 0));
    case model::NotePhrase::ExtraLines:
        return tr("only the 1st line read");
    case model::NotePhrase::ControlCharacters:
        return tr("control characters left out");
    // translate() looks a phrase up by context and source text together. Both must match what the
    // translations are filed under, or the English text is shown instead.
    case model::NotePhrase::NoCodeOnClipboard:
        return QCoreApplication::translate("designer::DesignerWindow", "no nickname code on the clipboard");
    case model::NotePhrase::NoCodeOnCommandLine:
        return QCoreApplication::translate("designer::DesignerWindow",
                                           "the command line holds no nickname code");
    case model::NotePhrase::NoCodeInText:
    case model::NotePhrase::CopyFailed:
        break; // the page's alone
    case model::NotePhrase::LinkWithoutCode:
        return QCoreApplication::translate("designer::DesignerWindow", "the link holds no nickname code");
    case model::NotePhrase::CodePastedAsText:
        return QCoreApplication::translate("designer::DesignerWindow",
                                           "looks like a nickname code: %1 loads it")
            .arg(argument(part, 0));
    case model::NotePhrase::NameFull:
        return QCoreApplication::translate("designer::DesignerWindow", "the nickname already has %1 symbols")
            .arg(argument(part, 0));
    // A name of forty wide letters gives way in its middle too, so that the note's link still shows.
    case model::NotePhrase::LookDeleted:
        return QCoreApplication::translate("designer::LooksPanel", "“%1” deleted")
            .arg(shortened(part, 0, shortenPart));
    case model::NotePhrase::LookFromLink:
        return QCoreApplication::translate("designer::LooksPanel", "look “%1” from the link")
            .arg(shortened(part, 0, shortenPart));
    case model::NotePhrase::LinkHoldsNoLook:
        return QCoreApplication::translate("designer::LooksPanel", "the link holds no look");
    case model::NotePhrase::LooksSetAside: {
        const QString path = argument(part, 0);
        return QCoreApplication::translate(
                   "designer::LooksPanel",
                   "the looks file could not be read whole: it was set aside as %1, and the looks that "
                   "could be read are kept")
            .arg(shortenPart ? shortenPart(path) : path);
    }
    // The reason goes in whole, even when shortenPart is given.
    case model::NotePhrase::LooksNotSaved:
        return QCoreApplication::translate(
                   "designer::LooksPanel",
                   "the looks could not be saved (%1); they stay here until the designer closes")
            .arg(argument(part, 0));
    case model::NotePhrase::LooksFull:
        return QCoreApplication::translate("designer::LooksPanel",
                                           "%1 looks are kept already: delete one to save another")
            .arg(argument(part, 0));
    case model::NotePhrase::LooksCouldNotSetAside:
        return QCoreApplication::translate(
            "designer::LooksPanel",
            "the looks file cannot be read and could not be set aside, so nothing is saved to it");
    // Argument order matters: “3”, “1”, “0” gives “looks imported: 3 added, 1 already kept, 0 not
    // fitting”.
    case model::NotePhrase::LooksImported:
        return QCoreApplication::translate("designer::LooksPanel",
                                           "looks imported: %1 added, %2 already kept, %3 not fitting")
            .arg(argument(part, 0), argument(part, 1), argument(part, 2));
    case model::NotePhrase::ImportTooBig:
        return QCoreApplication::translate("designer::LooksPanel", "nothing imported: the file is over 1 MB");
    case model::NotePhrase::ImportNotLooksFile:
        return QCoreApplication::translate("designer::LooksPanel",
                                           "nothing imported: it is not a looks file");
    case model::NotePhrase::ImportNewerFormat:
        return QCoreApplication::translate("designer::LooksPanel",
                                           "nothing imported: the file is from a newer version");
    case model::NotePhrase::ImportBadLook:
        return QCoreApplication::translate("designer::LooksPanel",
                                           "nothing imported: a look in the file cannot be read");
    case model::NotePhrase::ExportFailed: {
        // Short of room, the file's name alone, for the system's words to show; the tooltip has the path.
        const QString path = argument(part, 0);
        // One arg() call with both values replaces the markers in a single pass. Chained calls
        // would scan the inserted path too, so a file named “a%2.json” would get the system's
        // words inside its name.
        return QCoreApplication::translate("designer::LooksPanel",
                                           "the looks could not be exported to %1: %2")
            .arg(shortenPart ? shortenPart(QFileInfo(path).fileName()) : path, argument(part, 1));
    }
    // Argument 0 is the folder, argument 1 the reason. Unlike the export path above, the folder
    // goes to shortenPart whole, not cut to its last name.
    case model::NotePhrase::SaveFailed: {
        const QString folder = argument(part, 0);
        return QCoreApplication::translate("designer::DesignerWindow",
                                           "the picture could not be saved in %1: %2")
            .arg(shortenPart ? shortenPart(folder) : folder, argument(part, 1));
    }
    }
    // Reached by the phrases that break out above and by a value with no case. The switch has no
    // default, so a phrase added to the enum needs a case here or its note comes out empty.
    return {};
}

} // namespace designer
