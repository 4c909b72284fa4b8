// My looks as the views show them: saved, edited and saved again, renamed, deleted and brought back,
// opened from a link, imported; what the note says of them, and that nothing is written unasked.
#include "model/designer_view_model.h"
#include "model/look_text.h"
#include "model/looks.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using model::DesignerShown;
using model::LookDesign;
using model::NoteOffer;
using model::NotePart;
using model::NotePhrase;

// The store's one text, and how often it was written; writes fail while failWrites says why.
class MemoryStorage : public model::LooksStorage {
public:
    // No value stands for a store with no text at all, as before the first successful write and
    // after SetAside; that is a different state from holding an empty string.
    std::optional<std::string> text;
    std::u16string failWrites;
    int writes = 0;

    // With no text the default Reading goes back, so a store that was never written is not
    // reported as one that was read.
    Reading Read() override {
        if (!text)
            return {};
        return {Reading::Result::Read, *text, {}};
    }
    // The change is handed the present text and returns the new one, or no value for nothing to
    // write. The returned string is the reason for a failure, so an empty one means success, also
    // when nothing was written. The change runs before failWrites is looked at: a failing write
    // still calls it but leaves text and writes as they were.
    std::u16string Update(const TextChange& change) override {
        const std::optional<std::string> changed = change(text);
        if (!changed)
            return {};
        if (!failWrites.empty())
            return failWrites;
        text = changed;
        ++writes;
        return {};
    }
    // Empties the store as moving the file away would, and gives the name it went under. The name
    // is fixed so that a test can look for it in the note.
    std::optional<std::u16string> SetAside() override {
        text.reset();
        return u"looks.json.unreadable-2027-01-04";
    }
};

// Members are initialised in the order they are declared, so measurer and nowMs have to stand
// before the view that is built on them. The lambdas hold this, so a Viewed must stay where it was
// made: a copy's view would go on reading the first one's clock and ids.
struct Viewed {
    testing_support::FakeMeasurer measurer;
    std::int64_t nowMs = 0;
    model::DesignerViewModel view{measurer, u"Nickname", [this] { return nowMs; }};
    MemoryStorage storage;
    // Starts at 1 in each Viewed, so two of them that save looks in the same order hand out the
    // same ids. The import test builds on that.
    std::uint64_t nextId = 1;

    Viewed() {
        // Done in the body because storage is declared after view and does not exist yet while
        // view is being initialised.
        view.KeepLooksIn(storage, [this] { return nextId++; });
    }
    const DesignerShown& Shown() const { return view.Shown(); }
    std::vector<std::u16string> Names() const {
        std::vector<std::u16string> names;
        for (const model::MyLookShown& look : Shown().myLooks)
            names.push_back(look.look.name);
        return names;
    }
};

// Taken from the built-in looks by index. The tests compare with its own stops instead of written
// numbers, so its design can change without breaking them.
const LookDesign& Sunset() {
    return model::Looks()[1].design;
}

TEST(MyLooksViewModel, NothingIsWrittenUntilALookIsSaved) {
    Viewed viewed;
    viewed.view.ApplyLook(Sunset(), false);
    viewed.view.LookEditing().AddStopInWidestGap();
    viewed.view.Edit().SetText(u"Another");
    // No look has been saved, so this id names none; asking for it must neither add a look nor
    // write.
    viewed.view.ApplyMyLook("0000000000000001", false);
    EXPECT_FALSE(viewed.storage.text);
    EXPECT_EQ(viewed.storage.writes, 0);
    EXPECT_TRUE(viewed.Shown().myLooks.empty());
}

TEST(MyLooksViewModel, ASavedLookIsEditedAndSavedOverUnderItsName) {
    Viewed viewed;
    viewed.view.ApplyLook(Sunset(), false);
    // Spaces at both ends of the name are dropped and the one inside stays.
    ASSERT_TRUE(viewed.view.SaveAsMyLook(u"  Закат мой "));
    ASSERT_EQ(viewed.Names(), std::vector<std::u16string>{u"Закат мой"});
    const std::string id = viewed.Shown().myLooks[0].id;
    // Saving also makes the new look the one being edited, with no changes yet, so a later save
    // goes over it.
    EXPECT_EQ(viewed.Shown().editedMyLook, id);
    EXPECT_FALSE(viewed.Shown().editedMyLookChanged);

    viewed.view.LookEditing().AddStopInWidestGap();
    EXPECT_TRUE(viewed.Shown().editedMyLookChanged);
    viewed.view.SaveEditedMyLook();
    ASSERT_EQ(viewed.Shown().myLooks.size(), 1u);
    EXPECT_EQ(viewed.Shown().myLooks[0].look.name, u"Закат мой");
    // One stop more than the built-in look: the save took the design as edited, and the name was
    // not asked for again.
    EXPECT_EQ(viewed.Shown().myLooks[0].look.stops.size(), Sunset().stops.size() + 1);
    EXPECT_FALSE(viewed.Shown().editedMyLookChanged);
    // One write for the first save and one for saving over it; adding the stop between them wrote
    // nothing.
    EXPECT_EQ(viewed.storage.writes, 2);

    // The history is the nickname's: undo takes the stop away from the design, not from my look.
    viewed.view.Undo();
    // The saved look keeps the extra stop while the design has lost it, so the two differ and the
    // look counts as changed again right after being saved.
    EXPECT_EQ(viewed.Shown().myLooks[0].look.stops.size(), Sunset().stops.size() + 1);
    EXPECT_TRUE(viewed.Shown().editedMyLookChanged);
    // A reset, or another look applied, ends the editing of my look: "Save" no longer writes over it.
    viewed.view.Edit().Reset();
    EXPECT_TRUE(viewed.Shown().editedMyLook.empty());
    // Takes the editing up again by id, so that ApplyLook below has something to end; the reset
    // has already cleared it.
    viewed.view.EditMyLook(id);
    EXPECT_EQ(viewed.Shown().editedMyLook, id);
    viewed.view.ApplyLook(Sunset(), false);
    EXPECT_TRUE(viewed.Shown().editedMyLook.empty());
}

TEST(MyLooksViewModel, NamesAreOneToFortyCharacters) {
    Viewed viewed;
    viewed.view.ApplyLook(Sunset(), false);
    EXPECT_FALSE(viewed.view.SaveAsMyLook(u""));
    EXPECT_FALSE(viewed.view.SaveAsMyLook(u"   "));
    // The two sides of the limit: 41 characters are refused and 40 are taken.
    EXPECT_FALSE(viewed.view.SaveAsMyLook(std::u16string(41, u'ж')));
    EXPECT_TRUE(viewed.view.SaveAsMyLook(std::u16string(40, u'ж')));
    // The same name twice is two looks.
    EXPECT_TRUE(viewed.view.SaveAsMyLook(u"Twice", Sunset()));
    EXPECT_TRUE(viewed.view.SaveAsMyLook(u"Twice", Sunset()));
    // The three are the name of 40 characters and both called Twice; the refused names left
    // nothing behind.
    EXPECT_EQ(viewed.Shown().myLooks.size(), 3u);
    // Two looks share this name, so a rename has to go by id.
    const std::string id = viewed.Shown().myLooks[1].id;
    // A name of nothing but a control character is refused like an empty one, and the look keeps
    // the name it had.
    EXPECT_FALSE(viewed.view.RenameMyLook(id, u"\u0007"));
    EXPECT_TRUE(viewed.view.RenameMyLook(id, u"Once"));
    EXPECT_EQ(viewed.Names()[1], u"Once");
}

TEST(MyLooksViewModel, ADeletedLookComesBackWhereItStoodUntilTheNextEdit) {
    Viewed viewed;
    for (const char16_t* name : {u"One", u"Two", u"Three"})
        viewed.view.SaveAsMyLook(name, Sunset());
    // The middle look is the one deleted, so that coming back at either end would show in the
    // order of the names.
    viewed.view.DeleteMyLook(viewed.Shown().myLooks[1].id);
    EXPECT_EQ(viewed.Names(), (std::vector<std::u16string>{u"One", u"Three"}));
    ASSERT_FALSE(viewed.Shown().note.empty());
    EXPECT_EQ(viewed.Shown().note[0], (NotePart{NotePhrase::LookDeleted, {u"Two"}}));
    EXPECT_EQ(viewed.Shown().noteOffer, NoteOffer::BringBackLook);

    viewed.view.BringBackLook();
    EXPECT_EQ(viewed.Names(), (std::vector<std::u16string>{u"One", u"Two", u"Three"}));
    EXPECT_EQ(viewed.Shown().noteOffer, NoteOffer::None);

    // A second deletion, this time followed by an edit of the nickname: the edit withdraws the
    // offer, and BringBackLook after it does nothing.
    viewed.view.DeleteMyLook(viewed.Shown().myLooks[0].id);
    viewed.view.Edit().SetText(u"Edited");
    EXPECT_EQ(viewed.Shown().noteOffer, NoteOffer::None);
    viewed.view.BringBackLook();
    EXPECT_EQ(viewed.Names(), (std::vector<std::u16string>{u"Two", u"Three"}));
    // Ctrl+Z stays the nickname's.
    viewed.view.Undo();
    EXPECT_EQ(viewed.Names(), (std::vector<std::u16string>{u"Two", u"Three"}));
}

TEST(MyLooksViewModel, ALookLinkShowsTheLookAndSavesOnlyWhenAsked) {
    Viewed viewed;
    const LookDesign look{
        u"Рассвет", {{0xFF0000u, 0}, {0x0000FFu, 0.25}, {0x00FF00u, 1}}, model::Blend::Oklch};
    const std::string text = model::LookText(look);
    // The text is widened one char at a time, which is right for ASCII alone; the Cyrillic name in
    // the look therefore has to come out of LookText in ASCII form.
    const std::u16string link =
        u"https://example.org/designer.html#look=" + std::u16string(text.begin(), text.end());
    viewed.view.Load(link, model::LoadSource::Clipboard);
    ASSERT_TRUE(viewed.view.Design().CurrentLook());
    EXPECT_EQ(*viewed.view.Design().CurrentLook(), look);
    // The first symbol stands at offset 0 and so has the colour of the first stop.
    EXPECT_EQ(viewed.view.Design().ColorOf(1), 0xFF0000u);
    EXPECT_EQ(viewed.Shown().note, (std::vector<NotePart>{{NotePhrase::LookFromLink, {u"Рассвет"}}}));
    EXPECT_EQ(viewed.Shown().noteOffer, NoteOffer::SaveLinkedLook);
    EXPECT_EQ(viewed.storage.writes, 0);

    viewed.view.SaveLinkedLook();
    EXPECT_EQ(viewed.Names(), std::vector<std::u16string>{u"Рассвет"});
    EXPECT_EQ(viewed.Shown().myLooks[0].look, look);
    EXPECT_EQ(viewed.Shown().noteOffer, NoteOffer::None);
}

TEST(MyLooksViewModel, ALinkWithABrokenLookLoadsNothing) {
    Viewed viewed;
    // The code is kept from before the load, so the comparison shows that the nickname and its
    // colours both stayed.
    const std::u16string code = viewed.view.Design().Code();
    viewed.view.Load(u"https://example.org/designer.html#look=1.oklab.ff0000_0.Half",
                     model::LoadSource::CommandLine);
    EXPECT_EQ(viewed.view.Design().Code(), code);
    EXPECT_EQ(viewed.Shown().note, (std::vector<NotePart>{{NotePhrase::LinkHoldsNoLook, {}}}));
    EXPECT_EQ(viewed.Shown().noteOffer, NoteOffer::None);
}

TEST(MyLooksViewModel, AnImportAddsNewLooksAndABadFileChangesNothing) {
    Viewed from;
    from.view.SaveAsMyLook(u"Kept", Sunset());
    from.view.SaveAsMyLook(u"New", model::Looks()[2].design);
    from.view.SaveAsMyLook(u"Other", model::Looks()[3].design);
    const std::string file = from.view.ExportMyLooks();

    Viewed to;
    to.nextId = 1; // the same ids: the one already kept is skipped, as it is the same look
    // The first save here, as Kept was in the other store, so both copies have the same id and the
    // same design.
    to.view.SaveAsMyLook(u"Kept", Sunset());
    to.view.ImportLooks(file);
    EXPECT_EQ(to.Names(), (std::vector<std::u16string>{u"Kept", u"New", u"Other"}));
    // Two looks were added, New and Other, and one was skipped, Kept.
    EXPECT_EQ(to.Shown().note[0], (NotePart{NotePhrase::LooksImported, {u"2", u"1", u"0"}}));

    // Counted after the good import, so that a write by either of the bad ones below would show.
    const int writes = to.storage.writes;
    to.view.ImportLooks("{\"format\": 2, \"looks\": []}");
    EXPECT_EQ(to.Shown().note, (std::vector<NotePart>{{NotePhrase::ImportNewerFormat, {}}}));
    to.view.ImportLooks("not json");
    EXPECT_EQ(to.Shown().note, (std::vector<NotePart>{{NotePhrase::ImportNotLooksFile, {}}}));
    EXPECT_EQ(to.storage.writes, writes);
    EXPECT_EQ(to.Shown().myLooks.size(), 3u);
}

TEST(MyLooksViewModel, TheNoteSaysWhatTheStoreCouldNotDo) {
    Viewed viewed;
    viewed.storage.failWrites = u"the disk is full";
    viewed.view.SaveAsMyLook(u"Unsaved", Sunset());
    // The look stays shown, and goes out with the next write that can be made.
    EXPECT_EQ(viewed.Names(), std::vector<std::u16string>{u"Unsaved"});
    EXPECT_EQ(viewed.Shown().note,
              (std::vector<NotePart>{{NotePhrase::LooksNotSaved, {u"the disk is full"}}}));

    viewed.storage.failWrites.clear();
    // Counts from 1 because Unsaved already takes one place; the loop fills the rest up to
    // MaxMyLooks.
    for (std::size_t k = 1; k < model::MaxMyLooks; ++k)
        viewed.view.SaveAsMyLook(u"More", Sunset());
    EXPECT_TRUE(viewed.Shown().myLooksFull);
    EXPECT_FALSE(viewed.view.SaveAsMyLook(u"One too many", Sunset()));
    EXPECT_EQ(viewed.Shown().note, (std::vector<NotePart>{{NotePhrase::LooksFull, {u"100"}}}));
    // All of them are in the stored text, so Unsaved, whose own write failed, went out with a
    // later one.
    EXPECT_EQ(model::ReadLooks(*viewed.storage.text).looks.size(), model::MaxMyLooks);
}

TEST(MyLooksViewModel, AnUnreadableStoreIsSetAsideWithANoteAtStart) {
    Viewed viewed;
    // JSON cut off inside the array. It is put in after the constructor has attached the store, so
    // the view has to be told to read again.
    viewed.storage.text = "{\"format\": 1, \"looks\": [";
    viewed.view.ReloadMyLooks();
    EXPECT_EQ(viewed.Shown().note,
              (std::vector<NotePart>{{NotePhrase::LooksSetAside, {u"looks.json.unreadable-2027-01-04"}}}));
    EXPECT_FALSE(viewed.storage.text);
}

TEST(MyLooksViewModel, EachTileSaysWhetherItsLookFits) {
    Viewed viewed;
    const LookDesign plain = model::EvenLook(u"Plain", {0xFFFFFFu, 0xFFFFFFu});
    const LookDesign busy = model::EvenLook(u"Busy", {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFF00FFu, 0x00FFFFu});
    viewed.view.SaveAsMyLook(u"Plain", plain);
    viewed.view.SaveAsMyLook(u"Busy", busy);
    // 22 characters, which leaves 23 of a code's 45 for colours. A code such as $F00 takes four,
    // so there is room for five changes of colour: plenty for the one colour of Plain, too few for
    // the blend of Busy.
    viewed.view.Edit().SetText(u"A rather long nickname");
    EXPECT_TRUE(viewed.Shown().myLooks[0].fits);
    EXPECT_FALSE(viewed.Shown().myLooks[1].fits);
    EXPECT_FALSE(viewed.Shown().myLookFitsPending);
}

TEST(MyLooksViewModel, DeferredTicksAreDecidedWhenTheViewAsks) {
    Viewed viewed;
    // Saved before ticks are deferred, so this one is decided at once, for the starting nickname:
    // 8 symbols with a code each come to 40 characters, which fits.
    viewed.view.SaveAsMyLook(u"Busy", model::EvenLook(u"Busy", {0xFF0000u, 0x00FF00u, 0x0000FFu}));
    viewed.view.DeferMyLookFits(true);
    std::vector<model::DesignerViewModel::Change> heard;
    viewed.view.AddListener([&](model::DesignerViewModel::Change change) { heard.push_back(change); });
    viewed.view.Edit().SetText(u"A rather long nickname");
    EXPECT_TRUE(viewed.Shown().myLookFitsPending);
    EXPECT_TRUE(viewed.Shown().myLooks[0].fits); // as last decided
    // Setting the text has told the listener things of its own; they are dropped so that what
    // DecideMyLookFits tells stands alone.
    heard.clear();
    viewed.view.DecideMyLookFits();
    EXPECT_FALSE(viewed.Shown().myLookFitsPending);
    EXPECT_FALSE(viewed.Shown().myLooks[0].fits);
    EXPECT_EQ(heard,
              std::vector<model::DesignerViewModel::Change>{model::DesignerViewModel::Change::MyLooks});
    // Only those asked for: the tiles that show.
    viewed.view.SaveAsMyLook(u"Plain", model::EvenLook(u"Plain", {0xFFFFFFu, 0xFFFFFFu}));
    viewed.view.Edit().SetText(u"ab");
    // This reaches the second tile and not the first, which keeps the tick it got for the long
    // nickname although two symbols would fit. The ticks stay pending until the first is decided
    // too.
    viewed.view.DecideMyLookFits(1, 1);
    EXPECT_FALSE(viewed.Shown().myLooks[0].fits);
    EXPECT_TRUE(viewed.Shown().myLookFitsPending);
    viewed.view.DecideMyLookFits(0, 1);
    EXPECT_TRUE(viewed.Shown().myLooks[0].fits);
    EXPECT_FALSE(viewed.Shown().myLookFitsPending);
    viewed.view.Edit().SetText(u"A rather long nickname");
    viewed.view.DecideMyLookFits();

    // Nothing pending, or no tick changed: nothing told.
    viewed.view.DecideMyLookFits();
    // One character longer changes the text but no tick: Busy still does not fit and Plain still
    // does.
    viewed.view.Edit().SetText(u"A rather long nickname!");
    heard.clear();
    viewed.view.DecideMyLookFits();
    EXPECT_TRUE(heard.empty());
}

} // namespace
