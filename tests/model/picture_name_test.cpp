/*
 * Runs nicknames through PictureFileName and compares the results with whole file names, ".png"
 * included. The table covers replaced characters, trimmed ends, the fallback name, device names
 * and the length limit.
 */
#include "model/picture_name.h"

#include <gtest/gtest.h>

namespace {

struct NameRow {
    const char* name;
    std::u16string nickname;
    std::u16string file;
};

void PrintTo(const NameRow& row, std::ostream* out) {
    *out << row.name;
}

class PictureNameTable : public testing::TestWithParam<NameRow> {};

TEST_P(PictureNameTable, GivesAFileNameEveryFileSystemTakes) {
    EXPECT_TRUE(model::PictureFileName(GetParam().nickname) == GetParam().file);
}

// Each rejected character becomes one underscore, but a name of nothing else falls back to
// "nickname". The limit is 100 code units before ".png": with 99 "x" and a pair, a cut at 100
// would split the pair, so the whole pair goes and 99 remain.
INSTANTIATE_TEST_SUITE_P(
    Rows, PictureNameTable,
    testing::Values(NameRow{"Plain", u"Zentik", u"Zentik.png"},
                    NameRow{"Cyrillic", u"Ввȩдитȩ ηик", u"Ввȩдитȩ ηик.png"},
                    NameRow{"Separators", u"a/b:c", u"a_b_c.png"},
                    NameRow{"EveryRejectedCharacter", u"<a>\"b\\c|d?e*\t", u"_a__b_c_d_e__.png"},
                    NameRow{"Empty", u"", u"nickname.png"}, NameRow{"OnlyRejected", u"/:*?", u"nickname.png"},
                    NameRow{"SpacesAndDotsAtTheEnds", u" .Zen tik. ", u"Zen tik.png"},
                    NameRow{"ADeviceName", u"con", u"con_.png"},
                    NameRow{"APairIsKept", u"a\U0001F600", u"a\U0001F600.png"},
                    NameRow{"ALoneHalfIsNot", u"a\xD83D", u"a_.png"},
                    NameRow{"VeryLong", std::u16string(150, u'x'), std::u16string(100, u'x') + u".png"},
                    NameRow{"NeverHalfAPairAtTheCut", std::u16string(99, u'x') + u"\U0001F600",
                            std::u16string(99, u'x') + u".png"}),
    [](const testing::TestParamInfo<NameRow>& row) { return std::string(row.param.name); });

} // namespace
