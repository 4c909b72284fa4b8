// A player's own looks as two designers change them at once: each change applied to the file as it is
// just before the write, so that neither loses a look; bringing a deleted look back; the limit; imports.
#include "model/my_looks.h"

#include <gtest/gtest.h>

namespace {

using model::LookChange;
using model::LookChangeResult;
using model::MyLook;

MyLook Look(std::uint64_t id, std::u16string name) {
    return {model::LookIdOf(id), {std::move(name), {{0xFFu, 0}, {0xFF0000u, 1}}, model::Blend::Oklab}};
}

// The file as another designer sees it: each change is made to what it reads just before writing.
std::string Changed(const std::string& file, const LookChange& change,
                    LookChangeResult expected = LookChangeResult::Done) {
    std::vector<MyLook> looks = model::ReadLooks(file).looks;
    EXPECT_EQ(model::ApplyLookChange(looks, change), expected);
    return model::WriteLooks(looks);
}

std::vector<std::u16string> Names(const std::string& file) {
    std::vector<std::u16string> names;
    for (const MyLook& look : model::ReadLooks(file).looks)
        names.push_back(look.look.name);
    return names;
}

TEST(MyLooks, TwoDesignersChangingAtOnceLoseNothing) {
    std::string file = model::WriteLooks({Look(1, u"One"), Look(2, u"Two")});
    // One designer adds, the other renames, one deletes, the other adds: each on the file as it is then.
    file = Changed(file, {LookChange::Kind::Add, Look(3, u"Three"), {}, 0});
    file = Changed(file, {LookChange::Kind::Rename, Look(1, {}), u"First", 0});
    file = Changed(file, {LookChange::Kind::Delete, Look(2, {}), {}, 0});
    file = Changed(file, {LookChange::Kind::Add, Look(4, u"Four"), {}, 0});
    EXPECT_EQ(Names(file), (std::vector<std::u16string>{u"First", u"Three", u"Four"}));
    // A rename of a look deleted meanwhile leaves it deleted.
    file = Changed(file, {LookChange::Kind::Rename, Look(2, {}), u"Back?", 0}, LookChangeResult::Gone);
    EXPECT_EQ(Names(file).size(), 3u);
    file = Changed(file, {LookChange::Kind::Delete, Look(2, {}), {}, 0}, LookChangeResult::Gone);
}

TEST(MyLooks, ADeletedLookComesBackWhereItStood) {
    std::string file = model::WriteLooks({Look(1, u"One"), Look(2, u"Two"), Look(3, u"Three")});
    file = Changed(file, {LookChange::Kind::Delete, Look(2, {}), {}, 0});
    file = Changed(file, {LookChange::Kind::BringBack, Look(2, u"Two"), {}, 1});
    EXPECT_EQ(Names(file), (std::vector<std::u16string>{u"One", u"Two", u"Three"}));
    file = Changed(file, {LookChange::Kind::BringBack, Look(2, u"Two"), {}, 1}); // once is enough
    EXPECT_EQ(Names(file).size(), 3u);
}

TEST(MyLooks, TakesAHundredAndTheSameNameTwice) {
    std::vector<MyLook> looks;
    for (std::uint64_t k = 0; k < model::MaxMyLooks; ++k)
        EXPECT_EQ(model::ApplyLookChange(looks, {LookChange::Kind::Add, Look(k, u"Same"), {}, 0}),
                  LookChangeResult::Done);
    EXPECT_EQ(model::ApplyLookChange(looks, {LookChange::Kind::Add, Look(500, u"More"), {}, 0}),
              LookChangeResult::Full);
    EXPECT_EQ(looks.size(), model::MaxMyLooks);
    EXPECT_TRUE(model::ReadLooks(model::WriteLooks(looks)).Whole());
}

TEST(MyLooks, ImportsWhatIsNotThereAndNothingFromABadFile) {
    std::vector<MyLook> looks{Look(1, u"One"), Look(2, u"Two")};
    // Another machine's: one the same as here under another id, one new whose id is taken here.
    const std::string other = model::WriteLooks({Look(9, u"One"), Look(2, u"Elsewhere")});
    std::uint64_t next = 77;
    const model::ImportedLooks imported = model::ImportLooks(looks, other, [&next] { return next++; });
    EXPECT_EQ(imported.added, 1u);
    EXPECT_EQ(imported.alreadyThere, 1u);
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_EQ(looks[2].look.name, u"Elsewhere");
    EXPECT_EQ(looks[2].id, model::LookIdOf(77));

    const std::vector<MyLook> before = looks;
    EXPECT_EQ(model::ImportLooks(looks, other.substr(0, 40), [] { return 1; }).problem,
              model::LooksFileProblem::NotJson);
    EXPECT_EQ(looks, before);
}

} // namespace
