// A look written as a short text, for a link (the designer's address with "#look=" and the text): the
// format's version, the blend, the stops and the name, every character one an address keeps as it is.
//   1.oklab.ff0000_0-0000ff_10000.Red%20to%20blue
// Each stop is its colour in six hexadecimal digits and its position in ten-thousandths (0 to 10000), the
// stops in order; the name is percent-encoded UTF-8.
#pragma once

#include "model/look_design.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// Longer texts hold no look: ten stops and a name of 40 characters in any script stay well within it.
inline constexpr std::size_t MaxLookText = 2000;
// A look's name: 1 to 40 characters (code points), none of them a control character.
inline constexpr std::size_t MaxLookNameLength = 40;

bool IsLookName(std::u16string_view name);

// What a text that holds no look does wrong, first found first.
enum class LookTextProblem {
    None,
    TooLong,
    NotThisFormat, // not four parts, or another version of the format
    UnknownBlend,
    BadStop, // not six hexadecimal digits, "_" and a whole number
    PositionOutOfRange,
    StopsOutOfOrder,
    StopCount, // fewer than two or more than ten
    BadName,   // broken percent-encoding, bytes that are not UTF-8, or not a name (see IsLookName)
};

struct ReadLookText {
    std::optional<LookDesign> look;
    LookTextProblem problem = LookTextProblem::None;
};

// The look's text; positions are written to the nearest ten-thousandth.
std::string LookText(const LookDesign& look);
ReadLookText ReadLook(std::string_view text);

// The fragment of a look's link, "look=" and its text.
std::string LookLinkFragment(const LookDesign& look);
// Whether a text is a link (see LooksLikeLink) whose fragment starts "look=": a look's link, whether
// the look in it can be read or not.
bool IsLookLink(std::u16string_view text);
// The look a link holds, or why it holds none.
ReadLookText LookFromLink(std::u16string_view text);

// The names the text format and the looks' file give each blend.
std::string_view BlendName(Blend blend);
std::optional<Blend> BlendNamed(std::string_view name);

} // namespace model
