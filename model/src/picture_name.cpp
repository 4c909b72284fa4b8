/*
 * Turns a nickname into a PNG file name. Unwanted units become underscores, the ends are trimmed,
 * the length is cut, and the fallback and device name checks come last because they judge what the
 * earlier steps left.
 */
#include "model/picture_name.h"

#include "model/utf16.h"

#include <algorithm>
#include <array>

namespace model {
namespace {

constexpr std::size_t MostUnits = 100;

bool Rejected(std::u16string_view name, std::size_t k) {
    const char16_t c = name[k];
    if (c < 0x20 || c == 0x7F || std::u16string_view(u"<>:\"/\\|?*").find(c) != std::u16string_view::npos)
        return true;
    // A surrogate is replaced only when its partner is missing; a whole pair passes as two units.
    return (IsHighSurrogate(c) && !StartsPair(name, k)) || (IsLowSurrogate(c) && !EndsPair(name, k));
}

char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// CON, PRN, AUX, NUL, COM1..COM9 and LPT1..LPT9, in any case, name devices on Windows.
bool IsDeviceName(const std::u16string& name) {
    std::u16string upper;
    for (char16_t c : name)
        upper += Upper(c);
    for (std::u16string_view device : {u"CON", u"PRN", u"AUX", u"NUL"})
        if (upper == device)
            return true;
    return upper.size() == 4 && (upper.compare(0, 3, u"COM") == 0 || upper.compare(0, 3, u"LPT") == 0) &&
           upper[3] >= u'1' && upper[3] <= u'9';
}

} // namespace

std::u16string PictureFileName(std::u16string_view nickname) {
    std::u16string name;
    for (std::size_t k = 0; k < nickname.size(); ++k)
        name += Rejected(nickname, k) ? u'_' : nickname[k];
    const auto trimmed = [](char16_t c) { return c == u' ' || c == u'.'; };
    while (!name.empty() && trimmed(name.back()))
        name.pop_back();
    const auto first = std::find_if_not(name.begin(), name.end(), trimmed);
    name.erase(name.begin(), first);
    // If units 99 and 100, counted from 0, form a pair, the cut moves to 99 so that no half is
    // left.
    if (name.size() > MostUnits)
        name.resize(EndsPair(name, MostUnits) ? MostUnits - 1 : MostUnits);
    // all_of holds for an empty range too, so "..." , trimmed to nothing, also becomes "nickname".
    if (std::all_of(name.begin(), name.end(), [](char16_t c) { return c == u'_'; }))
        name = u"nickname";
    // "con" becomes "con_.png": an extension alone does not stop Windows from seeing the device.
    if (IsDeviceName(name))
        name += u'_';
    return name + u".png";
}

} // namespace model
