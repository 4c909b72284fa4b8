// What the designer's views show, decided once for the window and the page alike. The view model holds
// the design and the history of its edits, takes what a person does, and after each change says, as one
// plain value (DesignerShown), everything the views show besides the preview: the code and its count,
// the sign the counter's line gives for a while, Fit in 45 and Brighten, the letters hard to read, the
// looks' marks, the note and the history's state. A view renders that value, in its own words for the
// texts it names, and turns what a person does into the view model's edits.
#pragma once

#include "model/edit_history.h"
#include "model/look_editor.h"
#include "model/looks_keeper.h"
#include "model/nick_design.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// What the counter's line says in place of the count, after something was done, until the next edit
// or until the view's time for it runs out.
enum class Sign { None, Fitted, Brightened, CodeCopied, LinkCopied, PictureCopied, PictureSaved };

// How long a sign stands, in milliseconds, unless an edit ends it before.
constexpr int SignShownMs = 2000;

// What a phrase of the note says; the views put each into their words.
enum class NotePhrase {
    // What a load left out or changed, in the order the note names them (see ChangesInNoteOrder).
    StyleAfterFirstSymbol,
    Capitals,
    LinkTarget,
    UnclosedLinkTarget,
    UnknownCode,
    ShortColor,
    TooLong,
    ExtraLines,
    ControlCharacters,
    // Why a load loaded nothing.
    NoCodeOnClipboard,
    NoCodeOnCommandLine,
    NoCodeInText,
    LinkWithoutCode,
    // A code pasted into the name as text: the way to load it instead.
    CodePastedAsText,
    // The name holds 45 symbols and takes no more.
    NameFull,
    // The picture could not be saved: its folder, then the system's words.
    SaveFailed,
    // The browser did not copy: its words.
    CopyFailed,
    // My looks. A look deleted: its name (the note offers to bring it back). A look from a link, applied:
    // its name (the note offers to save it). A link whose look cannot be read.
    LookDeleted,
    LookFromLink,
    LinkHoldsNoLook,
    // The store of my looks: an unreadable text set aside (where to); a change not saved (why; the looks
    // stay shown until the designer closes); MaxMyLooks kept already (how many); an unreadable text that
    // could not be set aside either, so nothing is written.
    LooksSetAside,
    LooksNotSaved,
    LooksFull,
    LooksCouldNotSetAside,
    // An import: how many looks were added, were there already and did not fit; or why nothing was,
    // the file too big, not a looks file, a newer format's, or holding a look out of range.
    LooksImported,
    ImportTooBig,
    ImportNotLooksFile,
    ImportNewerFormat,
    ImportBadLook,
    // An export not written: where, then the system's words.
    ExportFailed,
};

struct NotePart {
    NotePhrase phrase;
    std::vector<std::u16string> arguments;

    bool operator==(const NotePart& other) const {
        return phrase == other.phrase && arguments == other.arguments;
    }
};

// Where a text to load came from, which decides what the note says when it holds no nickname.
enum class LoadSource { Clipboard, CommandLine, PastedText };

// Fit in 45: shown while the code is over the limit; disabled while even the text and its styles alone
// are over it, which is the reason the views give.
struct FitButtonState {
    bool shown = false;
    bool enabled = false;

    bool operator==(const FitButtonState& other) const {
        return shown == other.shown && enabled == other.enabled;
    }
};

// What the look editor shows: the look as it paints, and its chosen stop.
struct LookEditorShown {
    LookDesign look;
    int chosen = 0;
    bool canAddStop = true;
    bool canRemoveStop = false;

    bool operator==(const LookEditorShown& other) const {
        return look == other.look && chosen == other.chosen && canAddStop == other.canAddStop &&
               canRemoveStop == other.canRemoveStop;
    }
};

// What the note offers to do, beside what it says, until the next edit.
enum class NoteOffer { None, BringBackLook, SaveLinkedLook };

// One of my looks as its tile shows it.
struct MyLookShown {
    std::string id;
    LookDesign look; // its name is the player's
    bool fits = true;

    bool operator==(const MyLookShown& other) const {
        return id == other.id && look == other.look && fits == other.fits;
    }
};

struct DesignerShown {
    std::u16string text;
    StyleSet styles;
    std::u16string code;
    std::size_t codeLength = 0; // in UTF-16 units, against CodeLimit
    bool overLimit = false;
    Sign sign = Sign::None;
    std::u16string signDetail; // the file name of a saved picture
    unsigned signNumber = 0;   // counts the signs given: the same sign again is a new one
    FitButtonState fit;
    std::vector<int> hardToRead;                // the numbers of the symbols hard to read on the panel
    std::vector<std::u16string> hardToReadRuns; // those symbols, in the runs they stand in
    unsigned fittingLooks = 0;                  // bit k: look k fits the limit as the nickname stands
    std::vector<NotePart> note;                 // empty: no note
    bool canUndo = false;
    bool canRedo = false;
    LookEditorShown lookEditor;
    std::vector<MyLookShown> myLooks; // in the order saved
    // Their fits are as last decided, and are to be decided again (see DeferMyLookFits).
    bool myLookFitsPending = false;
    bool myLooksFull = false; // MaxMyLooks kept: no more can be saved
    // The id of my look being edited, which "Save" replaces; empty: none. Saving changes something.
    std::string editedMyLook;
    bool editedMyLookChanged = false;
    NoteOffer noteOffer = NoteOffer::None;
};

class DesignerViewModel {
public:
    // What a change was: the design (and so everything shown), the preview alone (glyphs measured
    // again), only what the counter's line or the note says, only the look editor's chosen stop, or my
    // looks (and the note, which may say what became of them).
    enum class Change { Design, Preview, Messages, LookEditor, MyLooks };
    using Listener = std::function<void(Change)>;

    DesignerViewModel(const TextMeasurer& measurer, std::u16string_view text, EditHistory::Clock clock);
    DesignerViewModel(const DesignerViewModel&) = delete;
    DesignerViewModel& operator=(const DesignerViewModel&) = delete;

    // Called once after every change, with what it was; Shown() already says what shows.
    void AddListener(Listener listener);

    const DesignerShown& Shown() const { return m_shown; }
    const NickDesign& Design() const { return m_design; }
    // The design, for an edit; the view model hears of it as of its own.
    NickDesign& Edit() { return m_design; }
    const EditHistory& History() const { return m_history; }
    // The look editor, whose every change is an edit of the design or a change of its chosen stop.
    LookEditor& LookEditing() { return m_lookEditor; }

    // Undo and redo the history's steps.
    void Undo();
    void Redo();
    // Fit in 45 and Brighten, each saying what it did on the counter's line when it changed anything.
    void Fit();
    void Brighten();
    // Loads a code or a link, and says in the note what could not be held, or why nothing was loaded.
    void Load(std::u16string_view codeOrLink, LoadSource source);

    // Something done that is no edit of the design (a copy, a save): the counter's line says so.
    void ShowSign(Sign sign, std::u16string detail = {});
    // The view's time for the sign ran out: the count comes back.
    void EndSign();
    // A note of the view's own (a code pasted as text, a full name, a failure), until the next edit.
    void ShowNote(std::vector<NotePart> note);

    // A ready-made look over the whole nickname, fitted into the limit or as it is.
    void ApplyLook(const LookDesign& look, bool fitted);

    // My looks, kept in the view's store, which is read at once; ids are drawn from randomNumber.
    void KeepLooksIn(LooksStorage& storage, std::function<std::uint64_t()> randomNumber);
    // The store changed (another designer saved): read it again.
    void ReloadMyLooks();
    // One of my looks applied, or applied as it is and opened for editing: "Save" then replaces it. Ids
    // are taken by value: the one a view gives may be Shown()'s, which the change rewrites.
    void ApplyMyLook(std::string id, bool fitted);
    void EditMyLook(std::string id);
    // A look saved as a new look of mine under a player's name: the one given (a tile's), else the look
    // editor's, which is then the look being edited; false: not a name (see IsLookName, spaces around it
    // aside), or not kept.
    bool SaveAsMyLook(std::u16string_view name, std::optional<LookDesign> look = std::nullopt);
    // The look being edited written over my look it came from, keeping that look's name.
    void SaveEditedMyLook();
    bool RenameMyLook(std::string id, std::u16string_view name);
    // The note then offers to bring it back, where it stood, until the next edit.
    void DeleteMyLook(std::string id);
    void BringBackLook();
    // The look a loaded look link held, under its own name.
    void SaveLinkedLook();
    // My looks as a looks file's text, and the looks a file's text holds added to them.
    std::string ExportMyLooks() const;
    void ImportLooks(std::string_view file);
    // Whether an edit leaves my looks' ticks to DecideMyLookFits, which the view calls once the edit is
    // shown: a hundred looks in OKLab take longer to decide than the rest of a keystroke.
    void DeferMyLookFits(bool defer);
    // Decides the ticks an edit left pending, of the looks from first on (count of them: those whose
    // tiles show); told as a change of my looks when any tick changed.
    void DecideMyLookFits(std::size_t first = 0, std::size_t count = MaxMyLooks);

private:
    // Runs steps that may change several things as one change, told once at the end.
    void AsOneChange(const std::function<void()>& steps);
    void DesignChanged(const DesignChange& change);
    void GiveSign(Sign sign, std::u16string detail);
    static std::vector<NotePart> NoteOfLoad(const LoadOutcome& outcome, LoadSource source);
    // Everything shown but the sign and the note, as the design and the history are now.
    void Refresh();
    void RefreshLookEditor();
    // Their fits decided, or kept as they were (then pending).
    void RefreshMyLooks(bool decideFits = true);
    // Whether the text was a look's link, which it then loaded (or said why it could not).
    bool LoadLookLink(std::u16string_view text);
    void KeeperSaid(const KeeperNote& note);
    void ChangeMyLooks(const std::vector<LookChange>& changes);
    const MyLook* MyLookWithId(const std::string& id) const;
    void Tell(Change change);

    NickDesign m_design;
    EditHistory m_history;
    LookEditor m_lookEditor;
    DesignerShown m_shown;
    bool m_holdingChanges = false;
    std::optional<Change> m_heldChange; // the widest change held back, if any (two kinds: the design's)
    std::vector<Listener> m_listeners;
    std::unique_ptr<LooksKeeper> m_keeper; // none: my looks are not kept (and none are shown)
    std::function<std::uint64_t()> m_randomNumber;
    std::string m_editedMyLook; // the id "Save" writes over
    bool m_deferMyLookFits = false;
    std::vector<bool> m_fitsDecided;        // of each of my looks shown: whether its tick is decided
    std::optional<LookChange> m_bringBack;  // the delete the note offers to undo
    std::optional<LookDesign> m_linkedLook; // the look the note offers to save
};

} // namespace model
