#include "model/color.h"

namespace model {
namespace {

// The digit d whose 17 * d lies nearest to the component. No component lies halfway between two
// multiples of 17, so this integer rounding is exact.
int DigitOf(std::uint8_t component) {
    return (component + 8) / 17;
}

std::uint8_t CodeComponent(std::uint8_t component) {
    return static_cast<std::uint8_t>(17 * DigitOf(component));
}

} // namespace

char HexDigitOf(std::uint8_t component) {
    return "0123456789ABCDEF"[DigitOf(component)];
}

Color CodeColor(Color color) {
    return MakeColor(CodeComponent(RedOf(color)), CodeComponent(GreenOf(color)),
                     CodeComponent(BlueOf(color)));
}

std::string ColorCode(Color color) {
    return {'$', HexDigitOf(RedOf(color)), HexDigitOf(GreenOf(color)), HexDigitOf(BlueOf(color))};
}

} // namespace model
