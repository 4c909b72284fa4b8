#include "model/looks.h"
#include "model/nick_design.h"
#include "model/readability.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using model::Look;
using model::NickDesign;

// A nickname of that many units: letters, a space now and then, and with a pair where asked.
std::u16string Nickname(std::size_t length, bool withPair) {
    std::u16string name;
    while (name.size() < length)
        name += name.size() % 6 == 5 ? u' ' : static_cast<char16_t>(u'a' + name.size() % 26);
    if (withPair && length >= 4)
        name.replace(1, 2, u"\U0001F600");
    return name;
}

struct LookRow {
    std::size_t look;
    std::size_t length;
    bool withPair;
};

void PrintTo(const LookRow& row, std::ostream* out) {
    *out << "look " << row.look << ", " << row.length << " units" << (row.withPair ? " with a pair" : "");
}

class LookTable : public testing::TestWithParam<LookRow> {
protected:
    testing_support::FakeMeasurer measurer;

    NickDesign Design() const {
        const LookRow& row = GetParam();
        NickDesign design(measurer, Nickname(row.length, row.withPair));
        design.PaintRandomColors(); // colours of its own, which the look must cover
        return design;
    }
    const Look& TheLook() const { return model::Looks()[GetParam().look]; }
    static model::ColorArray Colors(const NickDesign& design) {
        model::ColorArray colors{};
        for (int i = 1; i <= model::MaxSymbols; ++i)
            colors[static_cast<std::size_t>(i - 1)] = design.ColorOf(i);
        return colors;
    }
};

TEST_P(LookTable, GivesWhatTheGradientFillGivesWithItsStops) {
    NickDesign byLook = Design();
    byLook.ApplyLook(TheLook().design, false);

    // A player picking the look's colours for the gradient's stops, one after the other.
    NickDesign byGradient = Design();
    const std::vector<model::Color> stops = model::StopColors(TheLook().design);
    const int count = static_cast<int>(stops.size());
    for (int k = 1; k <= count; ++k)
        byGradient.PaintGradientStop(count, 0,
                                     {k, stops[static_cast<std::size_t>(k > 1 ? k - 2 : 0)],
                                      stops[static_cast<std::size_t>(k - 1)],
                                      stops[static_cast<std::size_t>(k < count ? k : k - 1)]});
    EXPECT_EQ(Colors(byLook), Colors(byGradient));
    EXPECT_EQ(byLook.Text(), byGradient.Text());
}

TEST_P(LookTable, FittedItIsTheLookThenFitInFortyFiveInOneEdit) {
    NickDesign fitted = Design();
    int heard = 0;
    fitted.AddListener([&heard](const model::DesignChange&) { ++heard; });
    const bool fitsAsItIs = fitted.LookFits(TheLook().design);
    fitted.ApplyLook(TheLook().design, true);

    NickDesign byHand = Design();
    byHand.ApplyLook(TheLook().design, false);
    EXPECT_EQ(fitsAsItIs, !byHand.OverLimit()); // the mark agrees with the code
    byHand.Fit();

    EXPECT_EQ(Colors(fitted), Colors(byHand));
    EXPECT_EQ(fitted.Code(), byHand.Code());
    EXPECT_LE(fitted.Code().size(), model::CodeLimit);
    EXPECT_LE(heard, 1); // one step of the history
}

std::vector<LookRow> Rows() {
    std::vector<LookRow> rows;
    for (std::size_t look = 0; look < model::Looks().size(); ++look)
        for (const auto& [length, withPair] :
             {std::pair{1u, false}, {2u, false}, {7u, false}, {45u, false}, {12u, true}})
            rows.push_back({look, length, withPair});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Looks, LookTable, testing::ValuesIn(Rows()));

TEST(Looks, HaveTwoToFiveColoursAndNamesOfTheirOwn) {
    std::set<model::LookName> names;
    for (const Look& look : model::Looks()) {
        EXPECT_GE(look.design.stops.size(), 2u);
        EXPECT_LE(look.design.stops.size(), 5u);
        EXPECT_TRUE(names.insert(look.name).second);
    }
    EXPECT_GE(names.size(), 8u);
    EXPECT_LE(names.size(), 12u);
}

// A letter in the look's first colour ("$RGB" and the letter, as no look starts in the default colour)
// and then spaces, which never open a colour run: the look's code is 5 units and one a space. Exactly 45
// is within the limit, so the mark shows; 46 is not.
TEST(Looks, FitWithACodeOfExactlyFortyFiveUnitsAndNotFortySix) {
    testing_support::FakeMeasurer measurer;
    for (const Look& look : model::Looks()) {
        for (const auto& [spaces, fits] : {std::pair{40u, true}, {41u, false}}) {
            NickDesign design(measurer, u"a" + std::u16string(spaces, u' '));
            EXPECT_EQ(design.LookFits(look.design), fits)
                << model::ColorCode(look.design.stops.front().color) << ", " << spaces;
            design.ApplyLook(look.design, false);
            EXPECT_EQ(design.Code().size(), 5 + spaces) << model::ColorCode(look.design.stops.front().color);
        }
    }
}

// On the game's dark panel, which is what the looks were chosen for.
TEST(Looks, EveryColorReadsWellOnThePanel) {
    for (const model::Look& look : model::Looks()) {
        for (model::Color color : model::StopColors(look.design)) {
            EXPECT_TRUE(model::ReadableOnPanel(color))
                << "look " << static_cast<int>(look.name) << ", " << model::ColorCode(color);
        }
    }
}

TEST(Looks, LeaveTheTextStylesAndSlotsPastTheNicknameAlone) {
    testing_support::FakeMeasurer measurer;
    NickDesign design(measurer, u"abcdefghij");
    design.SetStyle(model::Style::Italic, true);
    design.PaintSymbol(11, model::MakeColor(1, 2, 3));
    for (const bool fitted : {false, true}) {
        design.ApplyLook(model::Looks().front().design, fitted);
        EXPECT_EQ(design.Text(), u"abcdefghij");
        EXPECT_TRUE(design.Styles().Has(model::Style::Italic));
        EXPECT_EQ(design.ColorOf(11), model::MakeColor(1, 2, 3));
    }
    design.ApplyLook(model::Looks().front().design, false);
    EXPECT_EQ(design.ColorOf(1), model::Looks().front().design.stops.front().color);
    EXPECT_EQ(design.ColorOf(10), model::Looks().front().design.stops.back().color);
}

} // namespace
