// A design's link: the code in an address's fragment and back, what is no code, and what is a link.
#include "model/code_loader.h"
#include "model/design_link.h"

#include <gtest/gtest.h>

namespace {

// A code and the exact fragment it must be written as; the writing test and the round trip both
// run on each row.
struct FragmentRow {
    const char* name;
    std::u16string code;
    std::string fragment;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the row type. A failure then shows the row's name.
void PrintTo(const FragmentRow& row, std::ostream* out) {
    *out << row.name;
}

class FragmentTable : public testing::TestWithParam<FragmentRow> {};

TEST_P(FragmentTable, WritesTheCodePercentEncoded) {
    EXPECT_EQ(model::LinkFragment(GetParam().code), GetParam().fragment);
}

// What the fragment gives back loads as the very design the code gives.
TEST_P(FragmentTable, GivesTheSameDesignBack) {
    const std::optional<std::u16string> back = model::CodeFromFragment(GetParam().fragment);
    // Ends the test when no code came back, before the empty optional would be dereferenced below.
    ASSERT_TRUE(back);
    const model::LoadedNick original = model::LoadNickCode(GetParam().code);
    // The loaded designs are compared rather than the codes, because the codes may differ:
    // "Zentik" comes back as "$gZentik", which must load as the same text, colours and styles.
    const model::LoadedNick loaded = model::LoadNickCode(*back);
    EXPECT_TRUE(loaded.text == original.text);
    EXPECT_EQ(loaded.colors, original.colors);
    EXPECT_EQ(loaded.styles, original.styles);
}

// 45 symbols, each in a colour of its own after the six style codes: as long as a code gets.
std::u16string LongestCode() {
    // The six style codes take 12 units and each symbol takes 5, so the whole code is 12 + 45 * 5
    // = 237 units long.
    std::u16string code = u"$w$i$o$l$s$n";
    const char16_t digits[] = u"0123456789ABCDEF";
    // The first two digits are k in base 16, low digit first, so no two symbols share a colour: k
    // = 17 gives $11F and k = 18 gives $21F.
    for (int k = 0; k < 45; ++k)
        code += std::u16string{u'$', digits[k % 16], digits[(k / 16) % 16], u'F', u'Я'};
    return code;
}

// Has to change together with LongestCode: the digits are the same, "$" is written as %24 and the
// letter as its two UTF-8 bytes. That makes 24 + 45 * 12 = 564 characters, which must stay within
// the limit on a fragment for the round trip to succeed.
std::string LongestFragment() {
    std::string fragment = "%24w%24i%24o%24l%24s%24n";
    const char digits[] = "0123456789ABCDEF";
    for (int k = 0; k < 45; ++k)
        fragment += std::string("%24") + digits[k % 16] + digits[(k / 16) % 16] + "F%D0%AF";
    return fragment;
}

// The last argument turns each row's name into part of a test name, so the names have to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, FragmentTable,
    testing::Values(FragmentRow{"ColourCodes", u"$F00Red$0F0Green", "%24F00Red%240F0Green"},
                    FragmentRow{"Dollars", u"$F00Ca$$h", "%24F00Ca%24%24h"},
                    FragmentRow{"Cyrillic", u"$F00Ник", "%24F00%D0%9D%D0%B8%D0%BA"},
                    FragmentRow{"Emoji", u"$0F0\U0001F600", "%240F0%F0%9F%98%80"},
                    FragmentRow{"Space", u"$F00a b", "%24F00a%20b"},
                    FragmentRow{"Hash", u"$F00#1", "%24F00%231"},
                    FragmentRow{"Percent", u"$F00100%", "%24F00100%25"},
                    FragmentRow{"UnreservedStayAsTheyAre", u"$F00a-b.c_d~e", "%24F00a-b.c_d~e"},
                    // A plain nickname's code shows no code: the default colour's code goes first.
                    FragmentRow{"PlainNickname", u"Zentik", "%24gZentik"},
                    FragmentRow{"PlainNicknameWithADollar", u"Ca$$h", "%24gCa%24%24h"},
                    FragmentRow{"TheLongestCode", LongestCode(), LongestFragment()}),
    [](const testing::TestParamInfo<FragmentRow>& row) { return std::string(row.param.name); });

struct NoCodeRow {
    const char* name;
    std::string fragment;
};

void PrintTo(const NoCodeRow& row, std::ostream* out) {
    *out << row.name;
}

class NoCodeTable : public testing::TestWithParam<NoCodeRow> {};

TEST_P(NoCodeTable, HoldsNoCode) {
    EXPECT_FALSE(model::CodeFromFragment(GetParam().fragment));
}

// The rows cover an empty fragment, a three-byte UTF-8 sequence cut after two bytes, percent signs
// without two hex digits after them, a zero character spread over two bytes, a length over the
// limit, and text that decodes well but has no code in it.
INSTANTIATE_TEST_SUITE_P(Rows, NoCodeTable,
                         testing::Values(NoCodeRow{"Empty", ""}, NoCodeRow{"CutUtf8", "%24F00%E0%A4"},
                                         NoCodeRow{"PercentWithoutTwoDigits", "%24F00a%2"},
                                         NoCodeRow{"PercentWithoutHexDigits", "%24F00%ZZ"},
                                         NoCodeRow{"OverlongUtf8", "%24F00%C0%80"},
                                         NoCodeRow{"TooLong", "%24F00" + std::string(5000, 'a')},
                                         NoCodeRow{"PlainText", "top"}),
                         [](const testing::TestParamInfo<NoCodeRow>& row) {
                             return std::string(row.param.name);
                         });

TEST(DesignLink, TheLongestFragmentAllowedStillHoldsACode) {
    // "%24F00" takes six characters, so the fragment is exactly MaxLinkFragment long: the limit
    // itself is still allowed.
    const std::string fragment = "%24F00" + std::string(model::MaxLinkFragment - 6, 'a');
    EXPECT_TRUE(model::CodeFromFragment(fragment));
}

// The two answers are kept apart because a text can be a link and still carry no code, as an
// address without a fragment does.
struct LinkRow {
    const char* name;
    std::u16string text;
    bool isLink;
    std::optional<std::u16string> code;
};

void PrintTo(const LinkRow& row, std::ostream* out) {
    *out << row.name;
}

class LinkTable : public testing::TestWithParam<LinkRow> {};

TEST_P(LinkTable, ReadsTheCodeOfALinkAlone) {
    EXPECT_EQ(model::LooksLikeLink(GetParam().text), GetParam().isLink);
    EXPECT_TRUE(model::CodeFromLink(GetParam().text) == GetParam().code);
}

// Whitespace around an address is accepted but other text is not, and an address needs its scheme.
// The fragment may be percent-encoded or plain.
INSTANTIATE_TEST_SUITE_P(
    Rows, LinkTable,
    testing::Values(
        LinkRow{"AnAddress", u"https://example.org/zentik/designer.html#%24F00Red", true, u"$F00Red"},
        LinkRow{"SpacesAround", u"  https://example.org/designer.html#%24F00Red\n", true, u"$F00Red"},
        LinkRow{"AFile", u"file:///home/player/designer.html#%24F00Red", true, u"$F00Red"},
        LinkRow{"UnencodedText", u"https://example.org/#$F00Ник", true, u"$F00Ник"},
        LinkRow{"NoFragment", u"https://example.org/designer.html", true, std::nullopt},
        LinkRow{"AFragmentThatIsNoCode", u"https://example.org/#top", true, std::nullopt},
        LinkRow{"NoScheme", u"designer.html#%24F00Red", false, std::nullopt},
        LinkRow{"ACode", u"$F00Red", false, std::nullopt},
        LinkRow{"TextAroundIt", u"see https://example.org/#%24F00Red", false, std::nullopt}),
    [](const testing::TestParamInfo<LinkRow>& row) { return std::string(row.param.name); });

} // namespace
