#include "designer/load_notes.h"

#include "model/symbol_slots.h"

namespace designer {

QStringList LoadNotes::of(const model::LoadedNick& loaded) {
    const std::pair<model::LoadChange, QString> notes[] = {
        {model::LoadChange::StyleAfterFirstSymbol, tr("styles after the 1st symbol left out")},
        {model::LoadChange::Capitals, tr("letters after $t made capitals")},
        {model::LoadChange::LinkTarget, tr("link target left out")},
        {model::LoadChange::UnclosedLinkTarget, tr("“[” without “]” kept as text")},
        {model::LoadChange::UnknownCode, tr("unknown codes left out")},
        {model::LoadChange::ShortColor, tr("short colour padded with zeros")},
        {model::LoadChange::TooLong, tr("nickname cut to %1 symbols").arg(model::MaxSymbols)},
        {model::LoadChange::ExtraLines, tr("only the 1st line read")},
        {model::LoadChange::ControlCharacters, tr("control characters left out")},
    };
    QStringList changed;
    for (const auto& [change, note] : notes)
        if (loaded.Changed(change))
            changed << note;
    return changed;
}

} // namespace designer
