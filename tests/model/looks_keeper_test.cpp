// Keeping a player's looks in a store that another designer writes too, that may hold a text no one
// can read, or that refuses to be written: nothing lost, nothing written over, nothing written unasked.
#include "model/looks_keeper.h"

#include <gtest/gtest.h>

namespace {

using model::KeeperNote;
using model::LookChange;
using model::MyLook;

// One text, as a file or a page's storage holds it, with what was set aside and whether writes fail.
struct Store {
    std::optional<std::string> text;
    std::vector<std::string> setAside;
    std::u16string failWrites; // empty: writes succeed
    int writes = 0;
};

class MemoryStorage : public model::LooksStorage {
public:
    explicit MemoryStorage(Store& store) : m_store(store) {}
    Reading Read() override {
        if (!m_store.text)
            return {};
        return {Reading::Result::Read, *m_store.text, {}};
    }
    std::u16string Update(const TextChange& change) override {
        const std::optional<std::string> changed = change(m_store.text);
        if (!changed)
            return {};
        if (!m_store.failWrites.empty())
            return m_store.failWrites;
        m_store.text = changed;
        ++m_store.writes;
        return {};
    }
    std::optional<std::u16string> SetAside() override {
        m_store.setAside.push_back(*m_store.text);
        m_store.text.reset();
        return u"looks.json.unreadable-2027-01-04";
    }

private:
    Store& m_store;
};

MyLook Look(std::uint64_t id, std::u16string name) {
    return {model::LookIdOf(id), {std::move(name), {{0xFFu, 0}, {0xFF0000u, 1}}, model::Blend::Oklab}};
}
LookChange Add(std::uint64_t id, std::u16string name) {
    return {LookChange::Kind::Add, Look(id, std::move(name)), {}, 0};
}
std::vector<std::u16string> Names(const model::LooksKeeper& keeper) {
    std::vector<std::u16string> names;
    for (const MyLook& look : keeper.Looks())
        names.push_back(look.look.name);
    return names;
}

TEST(LooksKeeper, WritesNothingUntilALookIsSaved) {
    Store store;
    MemoryStorage storage(store);
    model::LooksKeeper keeper(storage);
    EXPECT_EQ(keeper.Reload().kind, KeeperNote::Kind::None);
    EXPECT_FALSE(store.text);
    EXPECT_EQ(keeper.Change(Add(1, u"One")).kind, KeeperNote::Kind::None);
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(model::ReadLooks(*store.text).looks.size(), 1u);
}

TEST(LooksKeeper, TwoDesignersOnOneStoreKeepEachOthersLooks) {
    Store store;
    MemoryStorage first(store), second(store);
    model::LooksKeeper one(first), other(second);
    one.Reload();
    other.Reload();
    one.Change(Add(1, u"Mine"));
    other.Change(Add(2, u"Theirs")); // it had not seen "Mine"
    one.Change({LookChange::Kind::Rename, Look(1, {}), u"Mine, renamed", 0});
    other.Change({LookChange::Kind::Delete, Look(2, {}), {}, 0});
    one.Reload();
    other.Reload();
    EXPECT_EQ(Names(one), std::vector<std::u16string>{u"Mine, renamed"});
    EXPECT_EQ(Names(other), Names(one));
}

TEST(LooksKeeper, SetsAnUnreadableTextAsideAndKeepsTheLooksItCouldRead) {
    Store store;
    const std::string good = model::WriteLooks({Look(1, u"Kept")});
    // A look out of range after a good one: the text is not read whole.
    store.text = good.substr(0, good.rfind(']')) +
                 R"(, {"id": "00000000000000bb", "name": "", "blend": "oklab", "stops": []}]})";
    const std::string unreadable = *store.text;
    MemoryStorage storage(store);
    model::LooksKeeper keeper(storage);
    const KeeperNote note = keeper.Reload();
    EXPECT_EQ(note.kind, KeeperNote::Kind::SetAside);
    EXPECT_EQ(note.detail, u"looks.json.unreadable-2027-01-04");
    EXPECT_EQ(store.setAside, std::vector<std::string>{unreadable}); // whole, as it was
    EXPECT_EQ(Names(keeper), std::vector<std::u16string>{u"Kept"});
    EXPECT_EQ(model::ReadLooks(*store.text).looks, keeper.Looks());

    // Another designer's broken write, found at the next save: set aside too, the save still made, and
    // the look it lost, last seen here, kept.
    store.text = "{\"format\": 1, \"looks\": [";
    EXPECT_EQ(keeper.Change(Add(2, u"New")).kind, KeeperNote::Kind::SetAside);
    EXPECT_EQ(store.setAside, (std::vector<std::string>{unreadable, "{\"format\": 1, \"looks\": ["}));
    EXPECT_EQ(model::ReadLooks(*store.text).looks.size(), 2u);
}

TEST(LooksKeeper, ALookThatCouldNotBeWrittenStaysAndIsWrittenWithTheNext) {
    Store store;
    MemoryStorage storage(store);
    model::LooksKeeper keeper(storage);
    store.failWrites = u"No space left on device";
    const KeeperNote note = keeper.Change(Add(1, u"Unsaved"));
    EXPECT_EQ(note.kind, KeeperNote::Kind::NotSaved);
    EXPECT_EQ(note.detail, u"No space left on device");
    EXPECT_EQ(Names(keeper), std::vector<std::u16string>{u"Unsaved"});
    // Another designer's save, read meanwhile, keeps it too.
    store.text = model::WriteLooks({Look(9, u"Theirs")});
    keeper.Reload();
    EXPECT_EQ(Names(keeper), (std::vector<std::u16string>{u"Theirs", u"Unsaved"}));
    store.failWrites.clear();
    keeper.Change(Add(2, u"Next"));
    EXPECT_EQ(model::ReadLooks(*store.text).looks.size(), 3u);
}

TEST(LooksKeeper, TakesNoMoreThanAHundred) {
    Store store;
    MemoryStorage storage(store);
    model::LooksKeeper keeper(storage);
    for (std::uint64_t k = 0; k < model::MaxMyLooks; ++k)
        keeper.Change(Add(k, u"Look"));
    EXPECT_EQ(keeper.Change(Add(500, u"One more")).kind, KeeperNote::Kind::Full);
    EXPECT_EQ(keeper.Looks().size(), model::MaxMyLooks);
}

} // namespace
