/*
 * Turns the changes made while loading a nickname into translated phrases, one for each change.
 * The model decides which changes there are and in which order they come, and the code here only
 * gives each its wording. The phrases have no closing full stop, so that a caller can join them
 * into one sentence.
 */
#include "designer/load_notes.h"

#include "model/symbol_slots.h"

namespace designer {

QStringList LoadNotes::of(const model::LoadedNick& loaded) {
    QStringList notes;
    for (const model::LoadChange change : model::ChangesInNoteOrder(loaded))
        notes << noteOf(change);
    return notes;
}

QString LoadNotes::noteOf(model::LoadChange change) {
    switch (change) {
    case model::LoadChange::StyleAfterFirstSymbol:
        return tr("styles after the 1st symbol left out");
    case model::LoadChange::Capitals:
        return tr("letters after $t made capitals");
    case model::LoadChange::LinkTarget:
        return tr("link target left out");
    case model::LoadChange::UnclosedLinkTarget:
        return tr("“[” without “]” kept as text");
    case model::LoadChange::UnknownCode:
        return tr("unknown codes left out");
    case model::LoadChange::ShortColor:
        return tr("short colour padded with zeros");
    case model::LoadChange::TooLong:
        return tr("nickname cut to %1 symbols").arg(model::MaxSymbols);
    case model::LoadChange::ExtraLines:
        return tr("only the 1st line read");
    case model::LoadChange::ControlCharacters:
        return tr("control characters left out");
    }
    // Reached only by a value that has no case above. The switch has no default, so a compiler
    // that checks enum switches can report a new change without a phrase.
    return {};
}

} // namespace designer
