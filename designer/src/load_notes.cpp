#include "designer/load_notes.h"

#include <QKeySequence>

namespace designer {
namespace {

QString argument(const model::NotePart& part, std::size_t k) {
    return k < part.arguments.size() ? QString::fromStdU16String(part.arguments[k]) : QString();
}

} // namespace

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
    case model::NotePhrase::TooLong:
        return tr("nickname cut to %1 symbols").arg(argument(part, 0));
    case model::NotePhrase::ExtraLines:
        return tr("only the 1st line read");
    case model::NotePhrase::ControlCharacters:
        return tr("control characters left out");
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
    case model::NotePhrase::SaveFailed: {
        const QString folder = argument(part, 0);
        return QCoreApplication::translate("designer::DesignerWindow",
                                           "the picture could not be saved in %1: %2")
            .arg(shortenPart ? shortenPart(folder) : folder, argument(part, 1));
    }
    }
    return {};
}

} // namespace designer
