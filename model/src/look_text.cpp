/*
 * Writes a look design as a short line of text for a link's fragment and reads such text back
 * strictly. The text has four parts joined by dots: a version, the blend's name, the stops and the
 * percent-encoded name. LookLinkFragment puts the marker before what LookText writes; LookFromLink
 * finds that marker through IsLookLink, turns the rest into ASCII and hands it to ReadLook.
 * Reading stops at the first fault and returns that fault with no look, so a caller does not get
 * half a design.
 */
#include "model/look_text.h"

#include "model/design_link.h"
#include "model/text_encoding.h"
#include "model/utf16.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace model {
namespace {

constexpr std::string_view Version = "1";
constexpr std::string_view LookFragmentStart = "look=";
constexpr int PositionGrains = LookPositionGrains;

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes either letter case, though LookText writes lower case: "ff8000" and "FF8000" both give
// 255, 128, 0.
std::optional<Color> ColorFromHex(std::string_view hex) {
    if (hex.size() != 6)
        return std::nullopt;
    int components[3];
    for (int k = 0; k < 3; ++k) {
        const int high = HexDigit(hex[2 * k]), low = HexDigit(hex[2 * k + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        components[k] = high * 16 + low;
    }
    return MakeColor(static_cast<std::uint8_t>(components[0]), static_cast<std::uint8_t>(components[1]),
                     static_cast<std::uint8_t>(components[2]));
}

// Digits alone, no sign, no leading zero but for 0 itself, at most five of them.
std::optional<int> WholeNumber(std::string_view digits) {
    // Five digits reach 99999 at most, so the sum below cannot overflow an int; the caller checks
    // the real upper bound.
    if (digits.empty() || digits.size() > 5 || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The parts between the separators; a text with fewer gives fewer parts, the last part taking the rest
// when limit parts are wanted.
std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t limit = 0) {
    std::vector<std::string_view> parts;
    // With a limit of 4 the loop stops after three cuts, so "1.oklab.stops.a.b" leaves "a.b" whole
    // as the last part. With no limit it cuts at each separator, and an empty text still gives one
    // empty part.
    while (limit == 0 || parts.size() + 1 < limit) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

std::size_t CodePoints(std::u16string_view text) {
    std::size_t count = 0;
    // The second half of a surrogate pair is not counted, so a character outside the basic plane
    // counts once towards the name's length.
    for (std::size_t k = 0; k < text.size(); ++k)
        if (!EndsPair(text, k))
            ++count;
    return count;
}

ReadLookText Problem(LookTextProblem problem) {
    return {std::nullopt, problem};
}

} // namespace

// The one rule for names, whether typed, read from a link or read from a file. The length is in
// code points, not UTF-16 units, and an empty name fails.
bool IsLookName(std::u16string_view name) {
    const std::size_t length = CodePoints(name);
    if (length < 1 || length > MaxLookNameLength)
        return false;
    for (std::size_t k = 0; k < name.size(); ++k) {
        const char16_t c = name[k];
        // Half a surrogate pair has no valid UTF-8 form, so such a name could not be written out
        // and read back unchanged.
        const bool lonely =
            (IsHighSurrogate(c) && !StartsPair(name, k)) || (IsLowSurrogate(c) && !EndsPair(name, k));
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || lonely)
            return false;
    }
    return true;
}

// These words are stored in links and in the looks file, so changing one makes text written
// earlier unreadable.
std::string_view BlendName(Blend blend) {
    switch (blend) {
    case Blend::Classic:
        return "classic";
    case Blend::Oklab:
        return "oklab";
    case Blend::Oklch:
        return "oklch";
    case Blend::OklchLong:
        return "oklch-long";
    }
    return "classic";
}

std::optional<Blend> BlendNamed(std::string_view name) {
    // Searches through BlendName, so writing and reading cannot disagree on a word. The enum's
    // values must run from 0 to BlendCount - 1 without gaps.
    for (int k = 0; k < BlendCount; ++k)
        if (BlendName(static_cast<Blend>(k)) == name)
            return static_cast<Blend>(k);
    return std::nullopt;
}

std::string LookText(const LookDesign& look) {
    std::string text(Version);
    text += '.';
    text += BlendName(look.blend);
    text += '.';
    for (std::size_t k = 0; k < look.stops.size(); ++k) {
        const LookStop& stop = look.stops[k];
        char written[24];
        // A second stop of 255, 128, 0 at 0.25 is written "-ff8000_2500". Whole grains keep any
        // decimal sign out of the text, and the clamp keeps them within the range ReadLook
        // accepts.
        std::snprintf(written, sizeof written, "%s%02x%02x%02x_%d", k > 0 ? "-" : "", RedOf(stop.color),
                      GreenOf(stop.color), BlueOf(stop.color),
                      static_cast<int>(std::lround(std::clamp(stop.position, 0.0, 1.0) * PositionGrains)));
        text += written;
    }
    text += '.';
    // The name comes last because it may hold dots, which ReadLook's limited split leaves alone.
    text += PercentEncoded(ToUtf8(look.name));
    return text;
}

ReadLookText ReadLook(std::string_view text) {
    if (text.size() > MaxLookText)
        return Problem(LookTextProblem::TooLong);
    const std::vector<std::string_view> parts = Split(text, '.', 4);
    if (parts.size() != 4 || parts[0] != Version)
        return Problem(LookTextProblem::NotThisFormat);
    LookDesign look;
    const std::optional<Blend> blend = BlendNamed(parts[1]);
    if (!blend)
        return Problem(LookTextProblem::UnknownBlend);
    look.blend = *blend;
    const std::vector<std::string_view> stops = Split(parts[2], '-');
    if (stops.size() < MinLookStops || stops.size() > MaxLookStops)
        return Problem(LookTextProblem::StopCount);
    for (const std::string_view written : stops) {
        const std::vector<std::string_view> halves = Split(written, '_');
        const std::optional<Color> color = halves.size() == 2 ? ColorFromHex(halves[0]) : std::nullopt;
        const std::optional<int> grains = halves.size() == 2 ? WholeNumber(halves[1]) : std::nullopt;
        if (!color || !grains)
            return Problem(LookTextProblem::BadStop);
        if (*grains > PositionGrains)
            return Problem(LookTextProblem::PositionOutOfRange);
        const double position = static_cast<double>(*grains) / PositionGrains;
        // Equal positions pass, since two stops at one place make a hard edge; only a step
        // backwards is refused.
        if (!look.stops.empty() && position < look.stops.back().position)
            return Problem(LookTextProblem::StopsOutOfOrder);
        look.stops.push_back({*color, position});
    }
    // Only what an address keeps as it is, so that nothing else can hide in a name.
    for (const char c : parts[3])
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '.' || c == '_' || c == '~' || c == '%'))
            return Problem(LookTextProblem::BadName);
    const std::optional<std::string> bytes = PercentDecoded(parts[3]);
    // Decoded bytes that are not valid UTF-8 end as a bad name, just like a broken percent
    // sequence.
    std::optional<std::u16string> name = bytes ? FromUtf8(*bytes) : std::nullopt;
    if (!name || !IsLookName(*name))
        return Problem(LookTextProblem::BadName);
    look.name = std::move(*name);
    return {std::move(look), LookTextProblem::None};
}

std::string LookLinkFragment(const LookDesign& look) {
    return std::string(LookFragmentStart) + LookText(look);
}

bool IsLookLink(std::u16string_view text) {
    if (!LooksLikeLink(text))
        return false;
    const std::size_t hash = text.find(u'#');
    if (hash == std::u16string_view::npos)
        return false;
    const std::u16string_view fragment = text.substr(hash + 1);
    // Only the marker is checked here, so a true result does not mean the look can be read. The
    // literal must stay the same as LookFragmentStart.
    return fragment.substr(0, LookFragmentStart.size()) == u"look=";
}

ReadLookText LookFromLink(std::u16string_view text) {
    if (!IsLookLink(text))
        return Problem(LookTextProblem::NotThisFormat);
    // Spaces around a pasted link are no part of it.
    while (!text.empty() &&
           (text.back() == u' ' || text.back() == u'\n' || text.back() == u'\r' || text.back() == u'\t'))
        text.remove_suffix(1);
    // IsLookLink has already found the '#' and the marker, and trimming takes neither, so this
    // start is never past the end.
    const std::size_t start = text.find(u'#') + 1 + LookFragmentStart.size();
    // A browser may show, and so copy, the name's letters as they are: they are read as if encoded.
    std::string ascii;
    // Works on UTF-8 bytes: an é typed as itself becomes two encoded bytes, while ASCII, including
    // existing percent sequences, passes through unchanged and is not encoded twice.
    for (const char byte : ToUtf8(text.substr(start))) {
        if (static_cast<unsigned char>(byte) < 0x80)
            ascii += byte;
        else
            ascii += PercentEncoded(std::string_view(&byte, 1));
    }
    return ReadLook(ascii);
}

} // namespace model
