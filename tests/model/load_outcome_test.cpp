// Loading what a person hands the designer: a code, a link to a design, or a text that holds neither.
#include "model/design_link.h"
#include "model/edit_history.h"
#include "model/nick_design.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Result = model::LoadOutcome::Result;
using model::LoadChange;

// One text to load and what must hold afterwards. In rows that are refused, code is the starting
// nickname, so they also check that a failed load leaves the design as it was.
struct OutcomeRow {
    const char* name;
    std::u16string text;
    Result result;
    std::u16string code; // the design's code after it
    // Compared as a whole number, so 0 demands that the load reported no change at all.
    unsigned changes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutcomeRow; otherwise a failing row prints as raw bytes.
void PrintTo(const OutcomeRow& row, std::ostream* out) {
    *out << row.name;
}

class OutcomeTable : public testing::TestWithParam<OutcomeRow> {};

TEST_P(OutcomeTable, LoadsACodeOrALinksCodeOrSaysWhyNot) {
    testing_support::FakeMeasurer measurer;
    model::NickDesign design{measurer, u"Zentik"};
    const model::LoadOutcome outcome = design.LoadCodeOrLink(GetParam().text);
    EXPECT_EQ(outcome.result, GetParam().result);
    EXPECT_EQ(design.Code(), GetParam().code);
    EXPECT_EQ(outcome.nick.changes, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OutcomeTable,
    testing::Values(OutcomeRow{"ACode", u"$F00Red", Result::Loaded, u"$F00Red", 0},
                    OutcomeRow{"PlainTextIsANickname", u"Red", Result::Loaded, u"Red", 0},
                    OutcomeRow{"ALink", u"https://example.org/designer.html#%24F00Red", Result::Loaded,
                               u"$F00Red", 0},
                    OutcomeRow{"ALinksCodeTellsItsChanges", u"https://example.org/#%24F00Red%24q",
                               Result::Loaded, u"$F00Red", static_cast<unsigned>(LoadChange::UnknownCode)},
                    // A text that only mentions an address is no link: it loads as it stands.
                    OutcomeRow{"TextAroundALink", u"see https://example.org/#x", Result::Loaded,
                               u"see https://example.org/#x", 0},
                    OutcomeRow{"ALinkWithoutAFragment", u"https://example.org/designer.html",
                               Result::LinkWithoutCode, u"Zentik", 0},
                    OutcomeRow{"ALinkWhoseFragmentIsNoCode", u"https://example.org/#top",
                               Result::LinkWithoutCode, u"Zentik", 0},
                    // A link holds a whole design, an empty name's too; a code pasted needs a symbol.
                    OutcomeRow{"ALinkToAnEmptyName", u"https://example.org/#%24g", Result::Loaded, u"", 0},
                    OutcomeRow{"ALinksCodeWithoutASymbol", u"https://example.org/#%24F00%24i%24q",
                               Result::Loaded, u"", static_cast<unsigned>(LoadChange::UnknownCode)},
                    OutcomeRow{"CodesWithoutASymbol", u"$F00$i", Result::NoCode, u"Zentik", 0},
                    OutcomeRow{"TheEmptyNamesCodeAlone", u"$g", Result::NoCode, u"Zentik", 0},
                    OutcomeRow{"NothingAtAll", u"", Result::NoCode, u"Zentik", 0}),
    [](const testing::TestParamInfo<OutcomeRow>& row) { return std::string(row.param.name); });

// An emptied name's link opens an empty name, one step after the design it replaced.
TEST(EmptyNameLink, OpensAnEmptyName) {
    testing_support::FakeMeasurer measurer;
    model::NickDesign emptied{measurer, u"Zentik"};
    emptied.SetText(u"");
    const std::string fragment = model::LinkFragment(emptied.Code());
    const std::u16string link = u"https://example.org/#" + std::u16string(fragment.begin(), fragment.end());

    model::NickDesign opened{measurer, u"Zentik"};
    model::EditHistory history{opened, [] { return std::int64_t{0}; }};
    EXPECT_EQ(opened.LoadCodeOrLink(link).result, Result::Loaded);
    EXPECT_EQ(opened.Text(), u"");
    EXPECT_EQ(opened.Code(), emptied.Code());
    history.Undo();
    EXPECT_EQ(opened.Text(), u"Zentik");
}

} // namespace
