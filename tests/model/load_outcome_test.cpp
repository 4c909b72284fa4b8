// Loading what a person hands the designer: a code, a link to a design, or a text that holds neither.
#include "model/nick_design.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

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

// "%24" is the escaped dollar sign. "#%24F00Red%24q" therefore holds "$F00Red$q": the "$q" is
// dropped, the code left is "$F00Red", and the drop is reported as UnknownCode. Row names become
// part of the test names, so they must be unique and made of letters, digits or underscores.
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
                    OutcomeRow{"CodesWithoutASymbol", u"$F00$i", Result::NoCode, u"Zentik", 0},
                    OutcomeRow{"NothingAtAll", u"", Result::NoCode, u"Zentik", 0}),
    [](const testing::TestParamInfo<OutcomeRow>& row) { return std::string(row.param.name); });

} // namespace
