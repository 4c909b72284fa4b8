/*
 * Holds the built-in looks as short lists of three-digit colour codes and expands them once, on
 * the first call, into full looks with evenly spaced stops.
 */
#include "model/looks.h"

namespace model {
namespace {

// A colour by its three-digit code, 0xRGB: each digit d is the component 17 d, so the code shows the
// look's colours exactly.
constexpr Color ByCode(unsigned code) {
    // For 0xF84 the shifts 8, 4 and 0 pick F, 8 and 4, giving 255, 136 and 68.
    const auto component = [code](int shift) {
        return static_cast<std::uint8_t>(((code >> shift) & 0xF) * 17);
    };
    return MakeColor(component(8), component(4), component(0));
}

} // namespace

const std::vector<Look>& Looks() {
    // A function-local static is built once, even with several threads calling, so the returned
    // reference stays good until the program exits.
    static const std::vector<Look> looks = [] {
        // Five codes land at 0, 0.25, 0.5, 0.75 and 1; two land at the ends.
        const auto look = [](LookName name, std::u16string english, std::vector<unsigned> codes) {
            std::vector<Color> colors;
            for (const unsigned code : codes)
                colors.push_back(ByCode(code));
            return Look{name, EvenLook(std::move(english), colors)};
        };
        return std::vector<Look>{
            look(LookName::Rainbow, u"Rainbow", {0xF00, 0xFD0, 0x0E0, 0x0AF, 0xB4F}),
            look(LookName::Sunset, u"Sunset", {0xFD5, 0xF84, 0xE36, 0xA4D}),
            look(LookName::Ocean, u"Ocean", {0x0FE, 0x09F, 0x46F}),
            look(LookName::Fire, u"Fire", {0xFF3, 0xF90, 0xF11}),
            look(LookName::Ice, u"Ice", {0xFFF, 0x9EF, 0x4AF}),
            look(LookName::Toxic, u"Toxic", {0xEF2, 0x8F0, 0x0F7}),
            look(LookName::Gold, u"Gold", {0xFE9, 0xFC2, 0xC81}),
            look(LookName::Pastel, u"Pastel", {0xFBD, 0xFEB, 0xBFD, 0xBDF}),
            look(LookName::Neon, u"Neon", {0xF0F, 0x0FF}),
            look(LookName::Mono, u"Mono", {0xFFF, 0x999}),
        };
    }();
    return looks;
}

} // namespace model
