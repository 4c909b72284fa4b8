#include "model/color.h"

namespace model {

char HexDigitOf(std::uint8_t component) {
    // No component lies halfway between two multiples of 17, so this integer rounding is exact.
    const int digit = (component + 8) / 17;
    return "0123456789ABCDEF"[digit];
}

std::string ColorCode(Color color) {
    return {'$', HexDigitOf(RedOf(color)), HexDigitOf(GreenOf(color)), HexDigitOf(BlueOf(color))};
}

} // namespace model
