/*
 * Keeps m_shown, the state a view draws, in step with the design, its edit history and the look
 * editor, and tells the listeners what kind of change took place. An edit comes back from the
 * design through DesignChanged, which clears the messages, recomputes the rest in Refresh and
 * passes Change::Design to Tell. Steps run inside AsOneChange have their tellings held and merged
 * into one. A sign or note meant to outlast an edit must therefore be set after it.
 */
#include "model/designer_view_model.h"

#include "model/code_loader.h"
#include "model/looks.h"
#include "model/nick_code.h"

#include <string>
#include <utility>

namespace model {
namespace {

NotePhrase PhraseOf(LoadChange change) {
    switch (change) {
    case LoadChange::StyleAfterFirstSymbol:
        return NotePhrase::StyleAfterFirstSymbol;
    case LoadChange::Capitals:
        return NotePhrase::Capitals;
    case LoadChange::LinkTarget:
        return NotePhrase::LinkTarget;
    case LoadChange::UnclosedLinkTarget:
        return NotePhrase::UnclosedLinkTarget;
    case LoadChange::UnknownCode:
        return NotePhrase::UnknownCode;
    case LoadChange::ShortColor:
        return NotePhrase::ShortColor;
    case LoadChange::TooLong:
        return NotePhrase::TooLong;
    case LoadChange::ExtraLines:
        return NotePhrase::ExtraLines;
    case LoadChange::ControlCharacters:
        return NotePhrase::ControlCharacters;
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler that
    // checks switches can point out an enumerator added later.
    return NotePhrase::UnknownCode;
}

NotePhrase NoNicknameIn(LoadSource source) {
    switch (source) {
    case LoadSource::Clipboard:
        return NotePhrase::NoCodeOnClipboard;
    case LoadSource::CommandLine:
        return NotePhrase::NoCodeOnCommandLine;
    case LoadSource::PastedText:
        return NotePhrase::NoCodeInText;
    }
    return NotePhrase::NoCodeOnClipboard;
}

std::u16string Number(int number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

} // namespace

DesignerViewModel::DesignerViewModel(const TextMeasurer& measurer, std::u16string_view text,
                                     EditHistory::Clock clock)
    : m_design(measurer, text), m_history(m_design, std::move(clock)), m_lookEditor(m_design, [this] {
          RefreshLookEditor();
          Tell(Change::LookEditor);
      }) {
    // The constructor of m_history has added its own listener to m_design by now. Told in the
    // order they were added, the history has recorded an edit before Refresh asks it for CanUndo
    // and CanRedo.
    m_design.AddListener([this](const DesignChange& change) { DesignChanged(change); });
    Refresh();
}

void DesignerViewModel::AddListener(Listener listener) {
    m_listeners.push_back(std::move(listener));
}

// Nothing is told from here: the history restores a snapshot into the design, and the design's own
// change leads to DesignChanged. The history moves its index before it restores, so CanUndo and
// CanRedo are up to date by then.
void DesignerViewModel::Undo() {
    m_history.Undo();
}

void DesignerViewModel::Redo() {
    m_history.Redo();
}

void DesignerViewModel::Fit() {
    AsOneChange([this] {
        m_design.Fit();
        // AsOneChange empties m_heldChange before the steps, so Design here means that the fit
        // edited the nickname; a fit that changed nothing gets no sign. The sign comes after the
        // edit because DesignChanged resets it, and it needs no telling of its own, as Design
        // covers the messages.
        if (m_heldChange == Change::Design)
            GiveSign(Sign::Fitted, {});
    });
}

void DesignerViewModel::Brighten() {
    AsOneChange([this] {
        m_design.Brighten();
        if (m_heldChange == Change::Design)
            GiveSign(Sign::Brightened, {});
    });
}

void DesignerViewModel::Load(std::u16string_view codeOrLink, LoadSource source) {
    if (LoadLookLink(codeOrLink))
        return;
    // The load runs first, as the argument, and its DesignChanged empties the old note; only then
    // does ShowNote put up the new one. Listeners hear of both once.
    AsOneChange([&] { ShowNote(NoteOfLoad(m_design.LoadCodeOrLink(codeOrLink), source)); });
}

std::vector<NotePart> DesignerViewModel::NoteOfLoad(const LoadOutcome& outcome, LoadSource source) {
    std::vector<NotePart> note;
    switch (outcome.result) {
    case LoadOutcome::Result::Loaded:
        // A code loaded without any change leaves the note empty, and ShowNote then clears what
        // stood there.
        for (const LoadChange change : ChangesInNoteOrder(outcome.nick)) {
            NotePart part{PhraseOf(change), {}};
            if (change == LoadChange::TooLong)
                part.arguments.push_back(Number(MaxSymbols));
            note.push_back(std::move(part));
        }
        break;
    case LoadOutcome::Result::NoCode:
        note.push_back({NoNicknameIn(source), {}});
        break;
    case LoadOutcome::Result::LinkWithoutCode:
        note.push_back({NotePhrase::LinkWithoutCode, {}});
        break;
    }
    return note;
}

// Tells no one, so the caller must. The number grows with every sign, which lets a view notice the
// same sign given twice in a row.
void DesignerViewModel::GiveSign(Sign sign, std::u16string detail) {
    m_shown.sign = sign;
    m_shown.signDetail = std::move(detail);
    ++m_shown.signNumber;
}

void DesignerViewModel::ShowSign(Sign sign, std::u16string detail) {
    GiveSign(sign, std::move(detail));
    // What the note said is past now.
    m_shown.note.clear();
    m_shown.noteOffer = NoteOffer::None;
    Tell(Change::Messages);
}

void DesignerViewModel::EndSign() {
    if (m_shown.sign == Sign::None)
        return;
    m_shown.sign = Sign::None;
    m_shown.signDetail.clear();
    Tell(Change::Messages);
}

void DesignerViewModel::ShowNote(std::vector<NotePart> note) {
    m_shown.note = std::move(note);
    m_shown.noteOffer = NoteOffer::None;
    Tell(Change::Messages);
}

void DesignerViewModel::AsOneChange(const std::function<void()>& steps) {
    if (m_holdingChanges) {
        // Within another: told with it.
        steps();
        return;
    }
    m_holdingChanges = true;
    m_heldChange.reset();
    steps();
    // Lowered before Tell, which would otherwise hold the change again instead of passing it on.
    // Steps that told nothing leave m_heldChange empty, and the listeners hear nothing.
    m_holdingChanges = false;
    if (m_heldChange)
        Tell(*m_heldChange);
}

void DesignerViewModel::DesignChanged(const DesignChange& change) {
    if (!change.designChanged) {
        Tell(Change::Preview);
        return;
    }
    // An edit gives the count back and takes the note away.
    m_shown.sign = Sign::None;
    m_shown.signDetail.clear();
    m_shown.note.clear();
    m_shown.noteOffer = NoteOffer::None;
    m_bringBack.reset();
    m_linkedLook.reset();
    Refresh();
    Tell(Change::Design);
}

void DesignerViewModel::Refresh() {
    m_shown.text = m_design.Text();
    m_shown.styles = m_design.Styles();
    m_shown.code = m_design.Code();
    m_shown.codeLength = m_shown.code.size();
    m_shown.overLimit = !WithinLimit(m_shown.codeLength);
    // CanFit is asked only of a code over the limit; within it, both values are false.
    m_shown.fit = {m_shown.overLimit, m_shown.overLimit && m_design.CanFit()};
    m_shown.hardToRead = m_design.HardToRead();
    m_shown.hardToReadRuns = m_design.HardToReadRuns();
    m_shown.fittingLooks = 0;
    const std::vector<Look>& looks = Looks();
    // Bit k stands for look k: if only looks 0 and 3 fit, the mask is 1 + 8 = 9. The list must
    // have no more looks than an unsigned has bits, since a longer shift is undefined.
    for (std::size_t k = 0; k < looks.size(); ++k)
        if (m_design.LookFits(looks[k].design))
            m_shown.fittingLooks |= 1u << k;
    m_shown.canUndo = m_history.CanUndo();
    m_shown.canRedo = m_history.CanRedo();
    RefreshLookEditor();
    RefreshMyLooks(!m_deferMyLookFits);
}

void DesignerViewModel::RefreshLookEditor() {
    m_shown.lookEditor = {m_lookEditor.Look(), m_lookEditor.Chosen(), m_lookEditor.CanAddStop(),
                          m_lookEditor.CanRemoveStop()};
}

// While changes are held, the first is kept as it is and later ones are merged into it: Preview
// then Messages gives Messages, LookEditor then Preview gives Design. Once Design is held, nothing
// replaces it.
void DesignerViewModel::Tell(Change change) {
    if (m_holdingChanges) {
        // The design's change covers every other, and what the counter's line and the note say covers
        // the preview's; any other two together are told as the design's.
        if (!m_heldChange || change == Change::Design ||
            (change == Change::Messages && *m_heldChange == Change::Preview))
            m_heldChange = change;
        else if (change != *m_heldChange && !(change == Change::Preview && *m_heldChange == Change::Messages))
            m_heldChange = Change::Design;
        return;
    }
    // A listener must not add another one from within its call: push_back may move the vector this
    // loop is walking.
    for (const Listener& listener : m_listeners)
        listener(change);
}

} // namespace model
