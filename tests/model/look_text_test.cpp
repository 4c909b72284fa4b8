// A look's text for its link and the looks' file, both ways: what round trips, and what is refused and why.
#include "model/look_text.h"
#include "model/looks.h"
#include "model/my_looks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using model::Blend;
using model::LookDesign;
using model::LooksFileProblem;
using model::LookTextProblem;
using model::MakeColor;

// Ten stops, one fewer than the count refused below. Red runs 0, 25, up to 225, so the cast to a
// byte loses nothing. Positions go 0 to 0.4 by tenths, then the last five stops all sit at 0.9, so
// the order check must accept equal neighbours.
LookDesign TenStops() {
    LookDesign look{u"Радуга", {}, Blend::OklchLong};
    for (int k = 0; k < 10; ++k)
        look.stops.push_back({MakeColor(static_cast<std::uint8_t>(25 * k), 7, 200), k > 4 ? 0.9 : k / 10.0});
    return look;
}

// Looks whose positions are on the editor's ten-thousandths, as every saved look's are.
std::vector<LookDesign> Looks() {
    // Each of the four blends appears once. The first look is also the one whose exact text is
    // checked, so it has to stay first. The last name holds the dot that parts the fields of a
    // link's text, along with the percent sign, quotes and a backslash, which either format could
    // mistake for its own syntax.
    return {
        {u"Red to blue", {{MakeColor(255, 0, 0), 0}, {MakeColor(0, 0, 255), 1}}, Blend::Oklab},
        TenStops(),
        {u"夕焼け 😀",
         {{MakeColor(1, 2, 3), 0.25}, {MakeColor(4, 5, 6), 0.25}, {MakeColor(7, 8, 9), 0.7512}},
         Blend::Classic},
        {u"50% . _ ~ \"quoted\" \\ end", {{0, 0}, {0xFFFFFFu, 1}}, Blend::Oklch},
    };
}

TEST(LookText, RoundTripsEveryBlendNameAndStop) {
    for (const LookDesign& look : Looks()) {
        const std::string text = model::LookText(look);
        const model::ReadLookText read = model::ReadLook(text);
        // An ASSERT, since the next line dereferences the optional; the text is printed to tell
        // which look failed.
        ASSERT_TRUE(read.look) << text;
        EXPECT_EQ(*read.look, look) << text;
        EXPECT_LE(text.size(), model::MaxLookText);
        // Only what an address keeps as it is.
        EXPECT_EQ(
            text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
            std::string::npos)
            << text;
    }
    // Pins the format itself, which a round trip alone would not: a change made to writer and
    // reader alike would still pass above, yet break links already shared. Position 1 is written
    // as 10000 and the space as %20.
    EXPECT_EQ(model::LookText(Looks()[0]), "1.oklab.ff0000_0-0000ff_10000.Red%20to%20blue");
}

TEST(LookText, AReadyMadeLookFromItsLinkPaintsAsItsTile) {
    // Its thirds come back as ten-thousandths, which must not cost it the gradient fill's segments.
    for (const model::Look& look : model::Looks()) {
        // A third is written as 3333 and read back as 0.3333, so the two designs need not be
        // equal; what is compared is the colours they paint.
        const model::ReadLookText read = model::ReadLook(model::LookText(look.design));
        ASSERT_TRUE(read.look);
        for (const int length : {7, 20, 45}) {
            // Both arrays start zeroed, so slots past the painted length do not compare as
            // leftover memory.
            model::ColorArray tile{}, linked{};
            model::PaintLook(tile, length, look.design);
            model::PaintLook(linked, length, *read.look);
            EXPECT_EQ(tile, linked) << model::LookText(look.design) << " over " << length;
        }
    }
}

TEST(LookText, ComesFromALinkPastedAsTheBrowserShowsIt) {
    const std::u16string link =
        u"https://example.org/designer.html#look=1.oklch.ff0000_0-0000ff_10000.Закат \n";
    // The name arrives as plain Cyrillic letters, not percent-escaped, and the space and line
    // break picked up in copying must not end up in it.
    const model::ReadLookText read = model::LookFromLink(link);
    ASSERT_TRUE(read.look);
    EXPECT_EQ(read.look->name, u"Закат");
    // Being a look's link depends on the part after the hash starting as one, not on the look
    // being readable. Junk therefore still counts, and LookFromLink gives the reason, while a
    // nickname code after the hash does not count.
    EXPECT_TRUE(model::IsLookLink(u"https://example.org/d.html#look=junk"));
    EXPECT_FALSE(model::IsLookLink(u"https://example.org/d.html#%24F00a"));
    EXPECT_EQ(model::LookFromLink(u"https://example.org/d.html#look=junk").problem,
              LookTextProblem::NotThisFormat);
}

struct Refused {
    const char* text;
    LookTextProblem problem;
};

class RefusedLookText : public testing::TestWithParam<Refused> {};

TEST_P(RefusedLookText, HoldsNoLook) {
    const model::ReadLookText read = model::ReadLook(GetParam().text);
    EXPECT_FALSE(read.look);
    EXPECT_EQ(read.problem, GetParam().problem);
}

// Most rows spoil one part of an otherwise good text, so the reason given can only be that part's.
// The position -1 is a BadStop, not out of range, as the minus sign also parts the stops; 10001 is
// one past the top; in %C3%28 the first byte opens a two-byte sequence that the second does not
// continue.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedLookText,
    testing::Values(Refused{"", LookTextProblem::NotThisFormat},
                    Refused{"1.oklab.ff0000_0-0000ff_10000", LookTextProblem::NotThisFormat}, // cut short
                    Refused{"2.oklab.ff0000_0-0000ff_10000.a", LookTextProblem::NotThisFormat},
                    Refused{"1.rgb.ff0000_0-0000ff_10000.a", LookTextProblem::UnknownBlend},
                    Refused{"1.oklab.ff000_0-0000ff_10000.a", LookTextProblem::BadStop},
                    Refused{"1.oklab.gg0000_0-0000ff_10000.a", LookTextProblem::BadStop},
                    Refused{"1.oklab.ff0000_-1-0000ff_10000.a", LookTextProblem::BadStop},
                    Refused{"1.oklab.ff0000_0-0000ff_10001.a", LookTextProblem::PositionOutOfRange},
                    Refused{"1.oklab.ff0000_5000-0000ff_4000.a", LookTextProblem::StopsOutOfOrder},
                    Refused{"1.oklab.ff0000_0.a", LookTextProblem::StopCount},
                    Refused{"1.oklab.000000_0-000000_0-000000_0-000000_0-000000_0-000000_0-000000_0-000000_0-"
                            "000000_0-000000_0-000000_0.eleven",
                            LookTextProblem::StopCount},
                    Refused{"1.oklab.ff0000_0-0000ff_10000.", LookTextProblem::BadName},
                    Refused{"1.oklab.ff0000_0-0000ff_10000.a%2", LookTextProblem::BadName},
                    Refused{"1.oklab.ff0000_0-0000ff_10000.%C3%28", LookTextProblem::BadName}, // not UTF-8
                    Refused{"1.oklab.ff0000_0-0000ff_10000.%0Aa", LookTextProblem::BadName},   // a control
                    Refused{"1.oklab.ff0000_0-0000ff_10000.<b>", LookTextProblem::BadName},
                    Refused{"1.oklab.ff0000_0-0000ff_10000.aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                            LookTextProblem::BadName})); // 41 letters

TEST(LookText, RefusesWhatIsLongerThanALinkHolds) {
    // The name alone is as long as the whole text may be, so it is too long as a name too. TooLong
    // must win over BadName.
    const std::string text = "1.oklab.ff0000_0-0000ff_10000." + std::string(model::MaxLookText, 'a');
    EXPECT_EQ(model::ReadLook(text).problem, LookTextProblem::TooLong);
}

std::vector<model::MyLook> Saved() {
    std::vector<model::MyLook> looks;
    // The leading zero and the hex letters test that an id keeps its full width and digits. The
    // count starts afresh in every call, so two calls to Saved give equal lists.
    std::uint64_t id = 0x0123456789abcdefu;
    for (const LookDesign& look : Looks())
        looks.push_back({model::LookIdOf(id++), look});
    return looks;
}

TEST(LooksFile, RoundTripsAndIsReadWhole) {
    const std::string file = model::WriteLooks(Saved());
    const model::ReadLooksFile read = model::ReadLooks(file);
    EXPECT_TRUE(read.Whole());
    EXPECT_EQ(read.looks, Saved());
    // An empty list is a whole file too, not a problem.
    EXPECT_TRUE(model::ReadLooks(model::WriteLooks({})).Whole());
}

struct RefusedFile {
    const char* name;
    std::string file;
    LooksFileProblem problem;
    // How many looks are still handed over although the file is refused as a whole.
    std::size_t lookskept;
};

// GoogleTest finds this by its argument's namespace and names the row in its messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const RefusedFile& refused, std::ostream* out) {
    *out << refused.name;
}

class RefusedLooksFile : public testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedLooksFile, IsNotReadWholeAndKeepsWhatCanBeRead) {
    const model::ReadLooksFile read = model::ReadLooks(GetParam().file);
    EXPECT_FALSE(read.Whole());
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_EQ(read.looks.size(), GetParam().lookskept);
}

// One valid look that the rows below alter by replacing pieces of its text, so its spacing and
// quoting must match their patterns exactly.
const std::string Good =
    R"({"id": "00000000000000aa", "name": "A", "blend": "oklab", )"
    R"("stops": [{"color": "#ff0000", "position": 0}, {"color": "#0000ff", "position": 1}]})";
std::string FileOf(const std::string& looks) {
    return R"({"format": 1, "looks": [)" + looks + "]}";
}
// Changes the first occurrence only, in a copy. If the pattern is absent, find gives npos and
// replace throws std::out_of_range, so a row cannot quietly test an unaltered file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Text that is not JSON keeps no looks, even when a good one comes first, whereas a look out of
// range costs only itself. The cut at 60 falls inside the first look's name: 24 characters of
// wrapper, then 36 of the look. The spaces that make a file too big are valid JSON, so size alone
// refuses it. The look at 1.5 also gets an id ending in bb, as a repeated id would be refused by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedLooksFile,
    testing::Values(
        RefusedFile{"truncated", FileOf(Good).substr(0, 60), LooksFileProblem::NotJson, 0},
        RefusedFile{"trailing garbage", FileOf(Good) + "x", LooksFileProblem::NotJson, 0},
        RefusedFile{"a member twice",
                    Replaced(FileOf(Good), "\"name\": \"A\"", "\"name\": \"A\", \"name\": \"B\""),
                    LooksFileProblem::NotJson, 0},
        RefusedFile{"a newer format", Replaced(FileOf(Good), "\"format\": 1", "\"format\": 2"),
                    LooksFileProblem::NewerFormat, 0},
        RefusedFile{"no format", R"({"looks": []})", LooksFileProblem::NotLooksFile, 0},
        RefusedFile{"over a megabyte", FileOf(Good) + std::string(model::MaxLooksFileBytes, ' '),
                    LooksFileProblem::TooBig, 0},
        RefusedFile{
            "a position past 1",
            FileOf(Good + "," + Replaced(Replaced(Good, "aa", "bb"), "\"position\": 1", "\"position\": 1.5")),
            LooksFileProblem::LookOutOfRange, 1},
        RefusedFile{"a colour of three digits", FileOf(Replaced(Good, "#ff0000", "#f00")),
                    LooksFileProblem::LookOutOfRange, 0},
        RefusedFile{"eleven stops",
                    FileOf(Replaced(
                        Good, "[{\"color\": \"#ff0000\", \"position\": 0}",
                        "[" +
                            [] {
                                std::string stops;
                                for (int k = 0; k < 10; ++k)
                                    stops += "{\"color\": \"#ff0000\", \"position\": 0},";
                                return stops;
                            }() +
                            "{\"color\": \"#ff0000\", \"position\": 0}")),
                    LooksFileProblem::LookOutOfRange, 0},
        RefusedFile{"an empty name", FileOf(Replaced(Good, "\"A\"", "\"\"")),
                    LooksFileProblem::LookOutOfRange, 0},
        RefusedFile{"a broken escape", FileOf(Replaced(Good, "\"A\"", "\"\\ud800\"")),
                    LooksFileProblem::NotJson, 0},
        RefusedFile{"one id twice", FileOf(Good + "," + Good), LooksFileProblem::LookOutOfRange, 1}));

TEST(LooksFile, ReadsNumbersWhateverTheLocalesDecimalSign) {
    const model::ReadLooksFile read =
        model::ReadLooks(FileOf(Replaced(Good, "\"position\": 0}", "\"position\": 0.25}")));
    // Stops here if the look was refused, since the next line indexes the list. A quarter is exact
    // in binary, so plain equality will do.
    ASSERT_EQ(read.looks.size(), 1u);
    EXPECT_EQ(read.looks[0].look.stops[0].position, 0.25);
}

} // namespace
