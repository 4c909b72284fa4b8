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

// Reads one line of code as the game does, code by code, holding the place in it and what is in force
// there: the colour, "$t" capitals and the styles.
class CodeReader {
public:
    CodeReader(std::u16string_view code, LoadedNick& nick) : m_code(code), m_nick(nick) {}

    // The whole line: a "$" opens a code, anything else is a symbol.
    void Read() {
        while (m_position < m_code.size()) {
            if (m_code[m_position] != u'$')
                AddSymbol(m_code[m_position++]);
            else if (!ReadCode())
                break;
        }
        Finish();
    }

private:
    void Note(LoadChange change) { m_nick.changes |= static_cast<unsigned>(change); }

    // A symbol in the colour in force, as a capital after "$t"; the first one takes the styles in force.
    void AddSymbol(char16_t glyph) {
        if (m_capitals && Capital(glyph) != glyph) {
            glyph = Capital(glyph);
            m_firstCapital = std::min(m_firstCapital, m_nick.text.size());
        }
        if (m_nick.text.empty())
            m_nick.styles = m_styles;
        m_nick.text += glyph;
        m_nick.colors.push_back(m_color);
    }

    // The code at a "$"; false at a "$" that ends the line, where the reading stops.
    bool ReadCode() {
        if (m_position + 1 == m_code.size()) {
            Note(LoadChange::UnknownCode);
            return false;
        }
        const char16_t next = m_code[m_position + 1];
        if (HexValue(next) >= 0) {
            ReadColor();
            return true;
        }
        // An unknown code never takes half of a pair with it.
        m_position += StartsPair(m_code, m_position + 1) ? 3 : 2;
        // "$h" is the game's other link code.
        const char16_t letter = Lower(next) == u'h' ? u'l' : Lower(next);
        if (m_nick.text.empty() &&
            (FindStyleCode(letter) || std::u16string_view(u"gmzt").find(letter) != std::u16string_view::npos))
            m_nick.heldCodes = true;
        if (const StyleCode* style = FindStyleCode(letter))
            ReadStyle(*style);
        else
            ReadLetterCode(letter);
        return true;
    }

    // A style's code, with the target a link code may carry.
    void ReadStyle(const StyleCode& style) {
        ApplyStyleCode([&] { m_styles.Set(style.style); });
        if (style.letter == u'l')
            ReadLinkTarget();
    }

    // "$" and up to three hexadecimal digits: the colour that follows, a missing digit reading as 0.
    void ReadColor() {
        int digits[3] = {0, 0, 0};
        std::size_t count = 0;
        while (count < 3 && m_position + 1 + count < m_code.size() &&
               HexValue(m_code[m_position + 1 + count]) >= 0) {
            digits[count] = HexValue(m_code[m_position + 1 + count]);
            ++count;
        }
        if (count < 3)
            Note(LoadChange::ShortColor);
        else
            m_nick.heldCodes = true;
        m_color =
            MakeColor(static_cast<std::uint8_t>(17 * digits[0]), static_cast<std::uint8_t>(17 * digits[1]),
                      static_cast<std::uint8_t>(17 * digits[2]));
        m_position += 1 + count;
    }

    // The "[...]" target after a link code, which the designer drops.
    void ReadLinkTarget() {
        if (m_position >= m_code.size() || m_code[m_position] != u'[')
            return;
        // Without its "]" the bracket is no target: it and what follows are text.
        const std::size_t close = m_code.find(u']', m_position);
        if (close == std::u16string_view::npos) {
            Note(LoadChange::UnclosedLinkTarget);
        } else {
            m_position = close + 1;
            Note(LoadChange::LinkTarget);
        }
    }

    // A code of one letter that is no style: "$$", "$g", "$m", "$z", "$t", or one with no meaning.
    void ReadLetterCode(char16_t letter) {
        switch (letter) {
        case u'$':
            AddSymbol(u'$');
            break;
        case u'g':
            m_color = DefaultSymbolColor;
            break;
        case u'm':
            // Normal width ends the width codes "$w" and "$n"; "$o" is a weight and stays.
            ApplyStyleCode([&] {
                m_styles.Set(Style::Bold, false);
                m_styles.Set(Style::Narrow, false);
            });
            break;
        case u'z':
            // Anywhere, the colour and the capitals end here; only the styles are the whole nickname's.
            ApplyStyleCode([&] { m_styles = {}; });
            m_color = DefaultSymbolColor;
            m_capitals = false;
            break;
        case u't':
            m_capitals = true;
            break;
        default:
            Note(LoadChange::UnknownCode);
            break;
        }
    }

    // A style code only counts before the first symbol; after it, it is dropped.
    template <typename Apply> void ApplyStyleCode(Apply apply) {
        if (m_nick.text.empty())
            apply();
        else
            Note(LoadChange::StyleAfterFirstSymbol);
    }

    // What the designer cannot hold of what was read: more than 45 units, and the capitals it noted.
    void Finish() {
        if (m_nick.text.size() > MaxSymbols) {
            // Cut as the name field cuts a paste: before a pair rather than through it.
            m_nick.text = HeldName(m_nick.text);
            m_nick.colors.resize(m_nick.text.size());
            Note(LoadChange::TooLong);
        }
        if (m_firstCapital < m_nick.text.size())
            Note(LoadChange::Capitals);
    }

    std::u16string_view m_code;
    std::size_t m_position = 0;
    LoadedNick& m_nick;
    Color m_color = DefaultSymbolColor;
    bool m_capitals = false;
    std::size_t m_firstCapital = std::u16string::npos; // where "$t" first changed a letter
    StyleSet m_styles;
};

} // namespace

LoadedNick LoadNickCode(std::u16string_view input) {
    LoadedNick nick;
    const std::u16string code = FirstLine(input, nick.changes);
    CodeReader(code, nick).Read();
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
