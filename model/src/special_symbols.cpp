/*
 * Builds the special symbols as one long text and hands it out as two lines. Code ranges are
 * expanded into items, items are gathered into groups, and the groups are joined and cut at a
 * fixed length. The work is done on the first call; later calls get the same strings.
 */
#include "model/special_symbols.h"

#include <initializer_list>
#include <vector>

namespace model {
namespace {

struct CodeRange {
    char16_t first;
    char16_t last;
};

using Group = std::vector<std::u16string>;

// Both ends of a range are included, and items keep the order of the ranges. A range must end
// below 0xFFFF, where the 16-bit counter would wrap to 0 instead of passing the end.
Group ItemsOf(std::initializer_list<CodeRange> ranges) {
    Group items;
    for (const CodeRange& range : ranges)
        for (char16_t c = range.first; c <= range.last; ++c)
            items.emplace_back(1, c);
    return items;
}

// Built in three steps because ItemsOf makes only one-unit items: the two-unit letters have to be
// added between the ranges before and after them.
Group DevanagariGroup() {
    Group items = ItemsOf({{0x0905, 0x0939}, {0x093C, 0x094D}, {0x0950, 0x0950}});
    // Letters written with a nukta: two code units each.
    for (char16_t letter :
         {u'\u0915', u'\u0916', u'\u0917', u'\u091C', u'\u0921', u'\u0922', u'\u092B', u'\u092F'})
        items.push_back({letter, char16_t{0x093C}});
    const Group signs = ItemsOf({{0x0960, 0x0970}});
    items.insert(items.end(), signs.begin(), signs.end());
    return items;
}

std::u16string BuildText() {
    // The order of the groups decides which symbols fall on each side of the cut in
    // SpecialSymbolLines.
    const std::vector<Group> groups = {
        ItemsOf({{0x00A1, 0x00AC}, {0x00AE, 0x00FF}}),
        ItemsOf({{0x0100, 0x017F}}),
        ItemsOf({{0x0180, 0x0180},
                 {0x018F, 0x018F},
                 {0x0191, 0x0192},
                 {0x0197, 0x0197},
                 {0x019A, 0x019B},
                 {0x019F, 0x01A1},
                 {0x01AB, 0x01AB},
                 {0x01AE, 0x01B0},
                 {0x01B5, 0x01B7},
                 {0x01CD, 0x01DC},
                 {0x01DE, 0x01DF},
                 {0x01E2, 0x01F0},
                 {0x01F5, 0x01F5},
                 {0x01FA, 0x01FF}}),
        ItemsOf({{0x0401, 0x040C},
                 {0x040E, 0x044F},
                 {0x0451, 0x045C},
                 {0x045E, 0x0486},
                 {0x0490, 0x04C4},
                 {0x04C7, 0x04C8},
                 {0x04CB, 0x04CC}}),
        DevanagariGroup(),
        ItemsOf({{0x05B0, 0x05B9}, {0x05BB, 0x05C4}, {0x05D1, 0x05EA}, {0x05F0, 0x05F4}}),
        // Greek, with the semicolon and the middle dot in place of its question mark and ano teleia.
        ItemsOf({{0x0375, 0x0375},
                 {0x037A, 0x037A},
                 {0x003B, 0x003B},
                 {0x0384, 0x0386},
                 {0x00B7, 0x00B7},
                 {0x0388, 0x038A},
                 {0x038C, 0x038C},
                 {0x038E, 0x03A1},
                 {0x03A3, 0x03CE},
                 {0x03D0, 0x03D6}}),
        ItemsOf({{0x2018, 0x2019}, {0x201C, 0x201D}, {0x2026, 0x2026}, {0x3041, 0x3094}}),
        ItemsOf({{0x3001, 0x3029}, {0x3030, 0x3037}}),
        ItemsOf({{0x0E01, 0x0E3A}, {0x0E3F, 0x0E5B}}),
        ItemsOf({{0x30A1, 0x30FE}}),
    };
    // Items of a group are separated by a space; groups follow each other directly.
    std::u16string text;
    for (const Group& group : groups) {
        // A group of n one-unit items takes 2n - 1 units: the first has 12 + 82 = 94 items, so 187
        // units.
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (i > 0)
                text += u' ';
            text += group[i];
        }
    }
    return text;
}

} // namespace

const std::array<std::u16string, 2>& SpecialSymbolLines() {
    static const std::array<std::u16string, 2> lines = [] {
        constexpr std::size_t FirstLineLength = 1024;
        const std::u16string text = BuildText();
        // The first four groups take 930 units, so the cut falls 94 units into the Devanagari
        // group, just after a space, and the second line opens with 0x0934. Changing an earlier
        // group moves the cut, which could then split a two-unit letter; a text shorter than 1024
        // units would make the second substr throw.
        return std::array<std::u16string, 2>{text.substr(0, FirstLineLength), text.substr(FirstLineLength)};
    }();
    return lines;
}

} // namespace model
