#include "model/code_loader.h"

#include "model/name_limit.h"
#include "model/style_codes.h"
#include "model/utf16.h"

#include <algorithm>
#include <iterator>

namespace model {
namespace {

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

struct CapitalOf {
    char16_t letter;
    char16_t capital;
};

constexpr CapitalOf Capitals[] = {
#include "model/capitals_table.inc"
};

// The simple upper-case mapping of a letter of the Basic Multilingual Plane; anything else stays.
char16_t Capital(char16_t c) {
    const auto found =
        std::lower_bound(std::begin(Capitals), std::end(Capitals), c,
                         [](const CapitalOf& entry, char16_t key) { return entry.letter < key; });
    return found != std::end(Capitals) && found->letter == c ? found->capital : c;
}

bool IsLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029 || c == 0x0085;
}

bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Everything before the first line break, without control characters.
std::u16string FirstLine(std::u16string_view code, unsigned& changes) {
    std::u16string line;
    std::size_t i = 0;
    for (; i < code.size() && !IsLineBreak(code[i]); ++i) {
        if (IsControl(code[i]))
            changes |= static_cast<unsigned>(LoadChange::ControlCharacters);
        else
            line += code[i];
    }
    for (; i < code.size(); ++i)
        if (!IsLineBreak(code[i]) && code[i] != u' ' && code[i] != u'\t')
            changes |= static_cast<unsigned>(LoadChange::ExtraLines);
    return line;
}

} // namespace

LoadedNick LoadNickCode(std::u16string_view input) {
    LoadedNick nick;
    const std::u16string code = FirstLine(input, nick.changes);
    const auto note = [&nick](LoadChange change) { nick.changes |= static_cast<unsigned>(change); };

    Color color = DefaultSymbolColor;
    bool capitals = false;
    std::size_t firstCapital = std::u16string::npos; // where "$t" first changed a letter
    StyleSet styles;
    const auto addSymbol = [&](char16_t glyph) {
        if (capitals && Capital(glyph) != glyph) {
            glyph = Capital(glyph);
            firstCapital = std::min(firstCapital, nick.text.size());
        }
        if (nick.text.empty())
            nick.styles = styles;
        nick.text += glyph;
        nick.colors.push_back(color);
    };
    // A style code only counts before the first symbol; after it, it is dropped.
    const auto styleCode = [&](auto apply) {
        if (nick.text.empty())
            apply();
        else
            note(LoadChange::StyleAfterFirstSymbol);
    };

    std::size_t i = 0;
    while (i < code.size()) {
        if (code[i] != u'$') {
            addSymbol(code[i++]);
            continue;
        }
        if (i + 1 == code.size()) {
            note(LoadChange::UnknownCode);
            break;
        }
        const char16_t next = code[i + 1];
        if (HexValue(next) >= 0) {
            int digits[3] = {0, 0, 0};
            std::size_t count = 0;
            while (count < 3 && i + 1 + count < code.size() && HexValue(code[i + 1 + count]) >= 0) {
                digits[count] = HexValue(code[i + 1 + count]);
                ++count;
            }
            if (count < 3)
                note(LoadChange::ShortColor);
            else
                nick.heldCodes = true;
            color = MakeColor(static_cast<std::uint8_t>(17 * digits[0]),
                              static_cast<std::uint8_t>(17 * digits[1]),
                              static_cast<std::uint8_t>(17 * digits[2]));
            i += 1 + count;
            continue;
        }
        // An unknown code never takes half of a pair with it.
        i += StartsPair(code, i + 1) ? 3 : 2;
        // "$h" is the game's other link code.
        const char16_t letter = Lower(next) == u'h' ? u'l' : Lower(next);
        if (nick.text.empty() &&
            (FindStyleCode(letter) || std::u16string_view(u"gmzt").find(letter) != std::u16string_view::npos))
            nick.heldCodes = true;
        if (const StyleCode* style = FindStyleCode(letter)) {
            styleCode([&] { styles.Set(style->style); });
            if (letter == u'l' && i < code.size() && code[i] == u'[') {
                // Without its "]" the bracket is no target: it and what follows are text.
                const std::size_t close = code.find(u']', i);
                if (close == std::u16string::npos) {
                    note(LoadChange::UnclosedLinkTarget);
                } else {
                    i = close + 1;
                    note(LoadChange::LinkTarget);
                }
            }
            continue;
        }
        switch (letter) {
        case u'$':
            addSymbol(u'$');
            break;
        case u'g':
            color = DefaultSymbolColor;
            break;
        case u'm':
            // Normal width ends the width codes "$w" and "$n"; "$o" is a weight and stays.
            styleCode([&] {
                styles.Set(Style::Bold, false);
                styles.Set(Style::Narrow, false);
            });
            break;
        case u'z':
            // Anywhere, the colour and the capitals end here; only the styles are the whole nickname's.
            styleCode([&] { styles = {}; });
            color = DefaultSymbolColor;
            capitals = false;
            break;
        case u't':
            capitals = true;
            break;
        default:
            note(LoadChange::UnknownCode);
            break;
        }
    }
    if (nick.text.size() > MaxSymbols) {
        // Cut as the name field cuts a paste: before a pair rather than through it.
        nick.text = HeldName(nick.text);
        nick.colors.resize(nick.text.size());
        note(LoadChange::TooLong);
    }
    if (firstCapital < nick.text.size())
        note(LoadChange::Capitals);
    return nick;
}

std::vector<LoadChange> ChangesInNoteOrder(const LoadedNick& loaded) {
    constexpr LoadChange NoteOrder[] = {
        LoadChange::StyleAfterFirstSymbol,
        LoadChange::Capitals,
        LoadChange::LinkTarget,
        LoadChange::UnclosedLinkTarget,
        LoadChange::UnknownCode,
        LoadChange::ShortColor,
        LoadChange::TooLong,
        LoadChange::ExtraLines,
        LoadChange::ControlCharacters,
    };
    std::vector<LoadChange> changes;
    for (const LoadChange change : NoteOrder)
        if (loaded.Changed(change))
            changes.push_back(change);
    return changes;
}

bool LooksLikeNickCode(std::u16string_view text) {
    // Most pastes hold no "$" at all: they are told apart without reading them through (a megabyte
    // takes no time).
    if (text.find(u'$') == std::u16string_view::npos)
        return false;
    const LoadedNick loaded = LoadNickCode(text);
    return loaded.heldCodes && !loaded.Changed(LoadChange::ExtraLines);
}

} // namespace model
