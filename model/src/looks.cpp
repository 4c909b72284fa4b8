/*
 * Holds the ready-made looks, each a list of stop colours, and paints one over a nickname as a
 * smooth gradient by handing its stops in turn to PaintGradientStop.
 */
#include "model/looks.h"

#include "model/fills.h"

namespace model {
namespace {

// A colour by its three-digit code, 0xRGB: each digit d is the component 17 d, so the code shows the
// look's colours exactly.
constexpr Color ByCode(unsigned code) {
    // For 0xFD0 the shifts 8, 4 and 0 pick F, D and 0, which become 255, 221 and 0.
    const auto component = [code](int shift) {
        return static_cast<std::uint8_t>(((code >> shift) & 0xF) * 17);
    };
    return MakeColor(component(8), component(4), component(0));
}

} // namespace

const std::vector<Look>& Looks() {
    // Built on the first call and kept until the program ends, so a reference to a look stays
    // valid.
    static const std::vector<Look> looks = {
        {LookName::Rainbow, {ByCode(0xF00), ByCode(0xFD0), ByCode(0x0E0), ByCode(0x0AF), ByCode(0xB4F)}},
        {LookName::Sunset, {ByCode(0xFD5), ByCode(0xF84), ByCode(0xE36), ByCode(0xA4D)}},
        {LookName::Ocean, {ByCode(0x0FE), ByCode(0x09F), ByCode(0x46F)}},
        {LookName::Fire, {ByCode(0xFF3), ByCode(0xF90), ByCode(0xF11)}},
        {LookName::Ice, {ByCode(0xFFF), ByCode(0x9EF), ByCode(0x4AF)}},
        {LookName::Toxic, {ByCode(0xEF2), ByCode(0x8F0), ByCode(0x0F7)}},
        {LookName::Gold, {ByCode(0xFE9), ByCode(0xFC2), ByCode(0xC81)}},
        {LookName::Pastel, {ByCode(0xFBD), ByCode(0xFEB), ByCode(0xBFD), ByCode(0xBDF)}},
        {LookName::Neon, {ByCode(0xF0F), ByCode(0x0FF)}},
        {LookName::Mono, {ByCode(0xFFF), ByCode(0x999)}},
    };
    return looks;
}

void PaintLook(ColorArray& colors, int length, const Look& look) {
    const int stopCount = static_cast<int>(look.colors.size());
    const auto stop = [&](int k) { return look.colors[static_cast<std::size_t>(k - 1)]; };
    // Three stops over ten symbols fall on symbol 1, on 5 and 6, and on 10. The first and last
    // stops pass their own colour for the missing neighbour, which PaintGradientStop does not use.
    for (int k = 1; k <= stopCount; ++k)
        PaintGradientStop(colors, length, stopCount, 0,
                          {k, k > 1 ? stop(k - 1) : stop(k), stop(k), k < stopCount ? stop(k + 1) : stop(k)});
}

} // namespace model
