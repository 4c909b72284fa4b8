// The part of the view model that keeps my looks: what the tiles show, what the note says of the store,
// and the changes a player makes, each written at once through the keeper.
#include "model/designer_view_model.h"

#include "model/look_text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace model {
namespace {

// Decimal digits are ASCII, so widening each char gives correct UTF-16.
std::u16string Number(std::size_t number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

// A name as typed, without the spaces around it.
std::u16string Trimmed(std::u16string_view name) {
    // The ordinary, no-break and ideographic spaces. A tab is not stripped, so IsLookName then
    // refuses the name; a name of spaces alone becomes empty and is refused too.
    const auto space = [](char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u3000'; };
    while (!name.empty() && space(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && space(name.back()))
        name.remove_suffix(1);
    return std::u16string(name);
}

// Turns the keeper's result into note parts; an empty list means there is nothing to tell the
// player.
std::vector<NotePart> NoteOfKeeper(const KeeperNote& note) {
    switch (note.kind) {
    case KeeperNote::Kind::None:
        return {};
    case KeeperNote::Kind::SetAside:
        // No place: another designer set it aside, and its note says where.
        if (note.detail.empty())
            return {};
        return {{NotePhrase::LooksSetAside, {note.detail}}};
    case KeeperNote::Kind::NotSaved:
        return {{NotePhrase::LooksNotSaved, {note.detail}}};
    case KeeperNote::Kind::Full:
        return {{NotePhrase::LooksFull, {Number(MaxMyLooks)}}};
    case KeeperNote::Kind::CouldNotSetAside:
        return {{NotePhrase::LooksCouldNotSetAside, {}}};
    }
    return {};
}

// A change that names a look by its id alone (a rename, a delete), built step by step: a braced MyLook
// with an empty look trips GCC 14's maybe-uninitialized warning at -O3.
LookChange ChangeOfId(LookChange::Kind kind, const std::string& id, std::u16string name = {}) {
    LookChange change;
    change.kind = kind;
    change.look.id = id;
    change.name = std::move(name);
    return change;
}

// A look out of range and too many looks share one phrase, as both mean a looks file whose
// contents do not fit the rules.
NotePhrase ImportProblem(LooksFileProblem problem) {
    switch (problem) {
    case LooksFileProblem::TooBig:
        return NotePhrase::ImportTooBig;
    case LooksFileProblem::NewerFormat:
        return NotePhrase::ImportNewerFormat;
    case LooksFileProblem::LookOutOfRange:
    case LooksFileProblem::TooManyLooks:
        return NotePhrase::ImportBadLook;
    case LooksFileProblem::None:
    case LooksFileProblem::NotJson:
    case LooksFileProblem::NotLooksFile:
        break;
    }
    return NotePhrase::ImportNotLooksFile;
}

} // namespace

void DesignerViewModel::ApplyLook(const LookDesign& look, bool fitted) {
    AsOneChange([&] {
        const bool wasEditing = !m_editedMyLook.empty();
        // Cleared before the design changes, so that a refresh set off by the change already finds
        // no look being edited.
        m_editedMyLook.clear();
        m_design.ApplyLook(look, fitted);
        // The same look again changes no design, which would have refreshed what my looks show.
        if (wasEditing && !m_shown.editedMyLook.empty()) {
            RefreshMyLooks(false);
            Tell(Change::MyLooks);
        }
    });
}

void DesignerViewModel::KeepLooksIn(LooksStorage& storage, std::function<std::uint64_t()> randomNumber) {
    m_keeper = std::make_unique<LooksKeeper>(storage);
    // Set before the first reload, so that the number source is in place once the keeper's looks
    // are on show.
    m_randomNumber = std::move(randomNumber);
    ReloadMyLooks();
}

void DesignerViewModel::ReloadMyLooks() {
    if (!m_keeper)
        return;
    const std::vector<NotePart> note = NoteOfKeeper(m_keeper->Reload());
    // A reload with nothing to report leaves the current note and its offer alone.
    if (!note.empty()) {
        m_shown.note = note;
        m_shown.noteOffer = NoteOffer::None;
    }
    RefreshMyLooks();
    Tell(Change::MyLooks);
}

// Null without a keeper, for an empty id or for an unknown one. The pointer goes into the keeper's
// own list, which a change or a reload may replace, so callers copy what they need before either.
const MyLook* DesignerViewModel::MyLookWithId(const std::string& id) const {
    if (!m_keeper || id.empty())
        return nullptr;
    const std::vector<MyLook>& looks = m_keeper->Looks();
    const auto found =
        std::find_if(looks.begin(), looks.end(), [&](const MyLook& look) { return look.id == id; });
    return found == looks.end() ? nullptr : &*found;
}

void DesignerViewModel::ApplyMyLook(std::string id, bool fitted) {
    const MyLook* mine = MyLookWithId(id);
    if (!mine)
        return;
    // A copy, because the pointer may not outlive what the edit sets off.
    const LookDesign look = mine->look;
    ApplyLook(look, fitted);
}

void DesignerViewModel::EditMyLook(std::string id) {
    const MyLook* mine = MyLookWithId(id);
    if (!mine)
        return;
    const LookDesign look = mine->look;
    AsOneChange([&] {
        m_design.ApplyLook(look, false);
        // Set after the design has taken the look: RefreshMyLooks drops the id whenever the design
        // has no current look.
        m_editedMyLook = id;
        RefreshMyLooks();
        Tell(Change::MyLooks);
    });
}

// The common path of all changes to my looks. It needs a keeper, which callers check first, and
// leaves the Tell to them. It replaces the note and withdraws both offers, so a caller that wants
// its own note or offer must set it afterwards.
void DesignerViewModel::ChangeMyLooks(const std::vector<LookChange>& changes) {
    m_shown.note = NoteOfKeeper(m_keeper->Change(changes));
    m_shown.noteOffer = NoteOffer::None;
    m_bringBack.reset();
    m_linkedLook.reset();
    RefreshMyLooks();
}

bool DesignerViewModel::SaveAsMyLook(std::u16string_view name, std::optional<LookDesign> look) {
    const std::u16string trimmed = Trimmed(name);
    if (!m_keeper || !IsLookName(trimmed))
        return false;
    // Without a given look the editor's is saved, and only then does the new tile become the one
    // being edited.
    const bool fromEditor = !look;
    // On the grains a file keeps, so that what is shown is what is read back.
    LookChange add{LookChange::Kind::Add,
                   {LookIdOf(m_randomNumber()), OnPositionGrains(look ? *look : m_lookEditor.Look())},
                   {},
                   0};
    add.look.look.name = trimmed;
    const std::size_t before = m_keeper->Looks().size();
    AsOneChange([&] {
        ChangeMyLooks({add});
        // The list does not grow when it is full, so the edited look then stays as it was.
        if (m_keeper->Looks().size() > before && fromEditor && m_design.CurrentLook()) {
            m_editedMyLook = add.look.id;
            // ChangeMyLooks refreshed while the old id was still set; this second pass marks the
            // new tile.
            RefreshMyLooks();
        }
        Tell(Change::MyLooks);
    });
    return m_keeper->Looks().size() > before;
}

void DesignerViewModel::SaveEditedMyLook() {
    const MyLook* mine = MyLookWithId(m_editedMyLook);
    if (!mine)
        return;
    // The id is copied along with the design, because mine points into the list that the change
    // below replaces.
    MyLook replaced{mine->id, OnPositionGrains(m_lookEditor.Look())};
    // The editor supplies stops and blend, but the name stays the saved one; renaming is a
    // separate change.
    replaced.look.name = mine->look.name;
    AsOneChange([&] {
        ChangeMyLooks({{LookChange::Kind::Replace, replaced, {}, 0}});
        Tell(Change::MyLooks);
    });
}

bool DesignerViewModel::RenameMyLook(std::string id, std::u16string_view name) {
    const std::u16string trimmed = Trimmed(name);
    const MyLook* mine = MyLookWithId(id);
    if (!mine || !IsLookName(trimmed))
        return false;
    const LookChange rename = ChangeOfId(LookChange::Kind::Rename, id, trimmed);
    AsOneChange([&] {
        ChangeMyLooks({rename});
        Tell(Change::MyLooks);
    });
    // True means that the id and the name were accepted; trouble with the store shows in the note
    // instead.
    return true;
}

void DesignerViewModel::DeleteMyLook(std::string id) {
    const MyLook* mine = MyLookWithId(id);
    if (!mine)
        return;
    const std::vector<MyLook>& looks = m_keeper->Looks();
    // The look and its place are taken before the delete, while mine still points into the list.
    // The third of five looks gives index 2.
    LookChange bringBack{
        LookChange::Kind::BringBack, *mine, {}, static_cast<std::size_t>(mine - looks.data())};
    AsOneChange([&] {
        ChangeMyLooks({ChangeOfId(LookChange::Kind::Delete, id)});
        if (!MyLookWithId(id)) {
            // Goes in front of whatever the keeper reported, so a deletion that could not be saved
            // shows both messages.
            m_shown.note.insert(m_shown.note.begin(), {NotePhrase::LookDeleted, {bringBack.look.look.name}});
            m_shown.noteOffer = NoteOffer::BringBackLook;
            // ChangeMyLooks resets this member, so it must be filled after that call.
            m_bringBack = std::move(bringBack);
        }
        Tell(Change::MyLooks);
    });
}

void DesignerViewModel::BringBackLook() {
    if (!m_keeper || !m_bringBack)
        return;
    // Copied first, since ChangeMyLooks resets m_bringBack.
    const LookChange bringBack = *m_bringBack;
    AsOneChange([&] {
        ChangeMyLooks({bringBack});
        Tell(Change::MyLooks);
    });
}

void DesignerViewModel::SaveLinkedLook() {
    if (!m_keeper || !m_linkedLook)
        return;
    // Built before the change, which resets m_linkedLook. A look read from a link already has its
    // positions on whole grains, so no rounding is needed.
    const LookChange add{LookChange::Kind::Add, {LookIdOf(m_randomNumber()), *m_linkedLook}, {}, 0};
    AsOneChange([&] {
        ChangeMyLooks({add});
        Tell(Change::MyLooks);
    });
}

std::string DesignerViewModel::ExportMyLooks() const {
    // Without a keeper this still gives a well-formed file, with an empty list of looks.
    return WriteLooks(m_keeper ? m_keeper->Looks() : std::vector<MyLook>{});
}

void DesignerViewModel::ImportLooks(std::string_view file) {
    if (!m_keeper)
        return;
    // The merge runs on a copy. Only the resulting additions go to the keeper, which applies them
    // to what the store holds at that time.
    std::vector<MyLook> looks = m_keeper->Looks();
    const std::size_t before = looks.size();
    // The qualifier is needed: inside this member the plain name would find the member itself.
    const ImportedLooks imported = model::ImportLooks(looks, file, m_randomNumber);
    AsOneChange([&] {
        if (imported.problem != LooksFileProblem::None) {
            m_shown.note = {{ImportProblem(imported.problem), {}}};
            m_shown.noteOffer = NoteOffer::None;
            Tell(Change::Messages);
            return;
        }
        std::vector<LookChange> additions;
        // ImportLooks only appends, so everything from the old size on is new: with 4 looks before
        // and 6 after, indexes 4 and 5 are added.
        for (std::size_t k = before; k < looks.size(); ++k)
            additions.push_back({LookChange::Kind::Add, looks[k], {}, 0});
        ChangeMyLooks(additions);
        // The counts come first, followed by anything the keeper reported. When nothing was new
        // the change list is empty, the keeper writes nothing, and the counts still tell why.
        m_shown.note.insert(m_shown.note.begin(), {NotePhrase::LooksImported,
                                                   {Number(imported.added), Number(imported.alreadyThere),
                                                    Number(imported.notFitting)}});
        Tell(Change::MyLooks);
    });
}

// False only when the text is not a look link, and then nothing is touched. A look link that
// cannot be read returns true and explains itself in the note.
bool DesignerViewModel::LoadLookLink(std::u16string_view text) {
    if (!IsLookLink(text))
        return false;
    const ReadLookText read = LookFromLink(text);
    AsOneChange([&] {
        if (!read.look) {
            ShowNote({{NotePhrase::LinkHoldsNoLook, {}}});
            return;
        }
        ApplyLook(*read.look, false);
        // Shown after the edit, which takes any note away.
        m_shown.note = {{NotePhrase::LookFromLink, {read.look->name}}};
        // Set after ApplyLook, together with the offer that uses it; SaveLinkedLook does nothing
        // while this is empty.
        m_linkedLook = read.look;
        m_shown.noteOffer = m_keeper ? NoteOffer::SaveLinkedLook : NoteOffer::None;
        Tell(Change::Messages);
    });
    return true;
}

void DesignerViewModel::DeferMyLookFits(bool defer) {
    m_deferMyLookFits = defer;
}

// Decides the fits left open by a refresh, a range at a time, so the work can be spread over
// several calls. Tiles already decided are skipped, so ranges may overlap.
void DesignerViewModel::DecideMyLookFits(std::size_t first, std::size_t count) {
    if (!m_shown.myLookFitsPending)
        return;
    bool changed = false;
    // Count is cut to the list's size before the sum, so a huge count cannot overflow it: with 10
    // looks, first 8 and the largest count, the end is min(10, 18) = 10.
    const std::size_t end = std::min(m_shown.myLooks.size(), first + std::min(count, m_shown.myLooks.size()));
    for (std::size_t k = first; k < end; ++k) {
        if (m_fitsDecided[k])
            continue;
        m_fitsDecided[k] = true;
        const bool fits = m_design.LookFits(m_shown.myLooks[k].look);
        changed = changed || fits != m_shown.myLooks[k].fits;
        m_shown.myLooks[k].fits = fits;
    }
    m_shown.myLookFitsPending =
        std::find(m_fitsDecided.begin(), m_fitsDecided.end(), false) != m_fitsDecided.end();
    // Tells only when a shown fit differs from before, so confirming the earlier answers causes no
    // redraw.
    if (changed)
        Tell(Change::MyLooks);
}

// Rebuilds the tiles from the keeper's list and settles which look is being edited. It does not
// call Tell, so callers announce the change themselves.
void DesignerViewModel::RefreshMyLooks(bool decideFits) {
    if (!m_design.CurrentLook())
        m_editedMyLook.clear();
    // The old tiles are kept for their fits, which are carried over by id when deciding is put
    // off.
    const std::vector<MyLookShown> before = std::move(m_shown.myLooks);
    m_shown.myLooks.clear();
    const MyLook* edited = nullptr;
    if (m_keeper) {
        for (const MyLook& mine : m_keeper->Looks()) {
            bool fits = true;
            if (decideFits) {
                fits = m_design.LookFits(mine.look);
            } else {
                // Until decided, what was last decided for it.
                const auto found = std::find_if(before.begin(), before.end(), [&](const MyLookShown& shown) {
                    return shown.id == mine.id;
                });
                // A look not seen before counts as fitting until DecideMyLookFits says otherwise.
                fits = found == before.end() || found->fits;
            }
            m_shown.myLooks.push_back({mine.id, mine.look, fits});
            if (mine.id == m_editedMyLook)
                edited = &mine;
        }
    }
    // One flag for each tile, in the same order; DecideMyLookFits uses the same index for both.
    m_fitsDecided.assign(m_shown.myLooks.size(), decideFits);
    m_shown.myLookFitsPending = !decideFits && !m_shown.myLooks.empty();
    // The edited look is no longer in the list, for instance because it was deleted, so editing it
    // ends.
    if (!edited)
        m_editedMyLook.clear();
    m_shown.myLooksFull = m_shown.myLooks.size() >= MaxMyLooks;
    m_shown.editedMyLook = m_editedMyLook;
    if (edited) {
        // Rounded to grains like the saved look; otherwise a difference smaller than a file can
        // hold would show as an unsaved change. The name is left out of the comparison.
        const LookDesign shown = OnPositionGrains(m_lookEditor.Look());
        m_shown.editedMyLookChanged = edited->look.stops != shown.stops || edited->look.blend != shown.blend;
    } else {
        m_shown.editedMyLookChanged = false;
    }
}

} // namespace model
