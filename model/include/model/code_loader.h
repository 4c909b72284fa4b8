// Reads a nickname code back into what the designer holds: text, one colour per symbol and the styles.
#pragma once

#include "model/nick_text.h"
#include "model/style.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

// What a load changed of the code because the designer cannot hold it.
enum class LoadChange : unsigned {
    StyleAfterFirstSymbol = 1u << 0, // a style, reset or width code after the first symbol was dropped
    Capitals = 1u << 1,              // "$t": the letters after it were loaded as capitals
    LinkTarget = 1u << 2,            // "$l[...]" or "$h[...]": the target was dropped
    UnknownCode = 1u << 3,           // "$" and a character with no meaning, or "$" at the very end
    ShortColor = 1u << 4,            // a colour with fewer than three digits; the missing ones read as 0
    TooLong = 1u << 5,               // more than 45 UTF-16 units: the first 45 were kept
    ExtraLines = 1u << 6,            // only the first line was read
    ControlCharacters = 1u << 7,     // control characters were dropped
    UnclosedLinkTarget = 1u << 8,    // "$l[" with no "]": the bracket and what follows were read as text
};

struct LoadedNick {
    std::u16string text;       // at most 45 UTF-16 units, never ending in half a pair that was whole
    std::vector<Color> colors; // one per unit of text
    StyleSet styles;
    unsigned changes = 0; // LoadChange bits
    // It held a code the game shows: a colour of three digits anywhere, or any other known code before
    // its first symbol (where the designer takes it; "Ca$h" holds none).
    bool heldCodes = false;

    bool Changed(LoadChange change) const { return (changes & static_cast<unsigned>(change)) != 0; }
};

// How loading a text that should hold a nickname went: a code, or a link to a design that carries one.
struct LoadOutcome {
    enum class Result {
        Loaded,          // the design now shows the nickname
        NoCode,          // the text describes no nickname (no text in it): nothing changed
        LinkWithoutCode, // a link whose address holds no code: nothing changed
    };

    Result result = Result::NoCode;
    LoadedNick nick; // what was loaded, and what the load changed of it
};

// Reads a code (UTF-16) as the game does: "$" and three hexadecimal digits (either case) colour what
// follows, each digit d giving the component 17 d; "$g" the default colour; "$$" a dollar sign; "$l",
// "$s", "$i", "$w", "$o", "$n" the styles of the link, transparent, italic, bold, wide and narrow boxes
// (in force at the first symbol: the designer holds one style for the whole nickname); "$m" ends "$w"
// and "$n" before the first symbol; "$z" clears the styles before it, and anywhere sets the default
// colour and ends "$t" capitals. Spaces take the colour in force; a surrogate pair is never split.
LoadedNick LoadNickCode(std::u16string_view code);

// What the load changed, in the order its note names it: what became of the codes first, then what
// became of the text.
std::vector<LoadChange> ChangesInNoteOrder(const LoadedNick& loaded);

// Whether a text reads as a nickname code rather than a name: one line that held a code the game shows.
bool LooksLikeNickCode(std::u16string_view text);

} // namespace model
