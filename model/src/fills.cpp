/*
 * Splits a nickname into numbered segments and paints them in one colour or a gradient, or gives
 * the whole colour array random colours. Symbols and segments count from 1, the array from 0.
 * SegmentStart and SegmentEnd supply the bounds, and PaintRange does the colouring in place.
 */
#include "model/fills.h"

#include <algorithm>

namespace model {
namespace {

int AtLeastOne(int value) {
    return value < 1 ? 1 : value;
}

// Division rounded toward negative infinity; the divisor is positive.
long long FloorDiv(long long numerator, long long divisor) {
    // C++ division drops the fraction toward zero, so -5 / 2 gives -2 here and the next line
    // lowers it to -3.
    const long long quotient = numerator / divisor;
    return (numerator % divisor != 0 && numerator < 0) ? quotient - 1 : quotient;
}

Color GradientColor(Color start, Color end, int span, int p) {
    const auto component = [&](std::uint8_t (*of)(Color)) {
        return static_cast<std::uint8_t>(GradientComponent(of(start), of(end), span, p));
    };
    return MakeColor(component(RedOf), component(GreenOf), component(BlueOf));
}

} // namespace

int SegmentStart(int n, int k, int length) {
    n = AtLeastOne(n);
    k = AtLeastOne(k);
    return static_cast<int>(FloorDiv(static_cast<long long>(k - 1) * length, n)) + 1;
}

// Rounds to the nearest whole number, a half to the even one, while SegmentStart rounds down.
// Length 10 in 4 segments gives 1-2, 3-5, 6-8 and 8-10: neighbours may share one symbol but leave
// no gap.
int SegmentEnd(int n, int k, int length) {
    n = AtLeastOne(n);
    k = AtLeastOne(k);
    const long long product = static_cast<long long>(k) * length;
    const long long quotient = FloorDiv(product, n);
    const long long twiceRemainder = 2 * (product - quotient * n);
    const bool roundUp = twiceRemainder > n || (twiceRemainder == n && quotient % 2 != 0);
    return static_cast<int>(roundUp ? quotient + 1 : quotient);
}

int GradientComponent(std::uint8_t start, std::uint8_t end, int span, int p) {
    span = AtLeastOne(span);
    return start + static_cast<int>(FloorDiv(static_cast<long long>(end - start) * p, span));
}

void PaintRange(ColorArray& colors, PaintMode mode, int first, int last, Color startColor, Color endColor,
                int step) {
    // With more segments than symbols the end can fall before the start: segment 1 of 4 over
    // length 2 runs from 1 to 0. It still paints its first symbol.
    if (last < first)
        last = first;
    // Taken before the loop clips the range, so clipping never shifts the gradient.
    const int span = AtLeastOne(last - first);
    for (int i = std::max(first, 1); i <= std::min(last, MaxSymbols); ++i) {
        Color& color = colors[static_cast<std::size_t>(i - 1)];
        if (mode == PaintMode::Solid) {
            color = startColor;
            continue;
        }
        const int offset = i - first;
        // A positive step holds each colour for that many symbols: step 3 turns offsets 0 to 7
        // into 0, 0, 0, 3, 3, 3, 6, 6.
        const int p = step > 0 ? step * (offset / step) : offset;
        color = GradientColor(startColor, endColor, span, p);
    }
}

void PaintSolidSegment(ColorArray& colors, int length, int segmentCount, int k, Color color) {
    const int n = segmentCount;
    PaintRange(colors, PaintMode::Solid, SegmentStart(n, k, length), SegmentEnd(n, k, length), color, 0);
}

void PaintGradientStop(ColorArray& colors, int length, int stopCount, int runLength,
                       const GradientStop& stop) {
    // Stops are the ends of segments, so a single stop has no segment and paints nothing.
    const int n = stopCount - 1;
    const auto paintSegment = [&](int segment, Color from, Color to) {
        PaintRange(colors, PaintMode::Gradient, SegmentStart(n, segment, length),
                   SegmentEnd(n, segment, length), from, to, runLength);
    };
    // The segment before the stop first, so that a symbol both segments share ends with the picked colour.
    if (stop.k > 1)
        paintSegment(stop.k - 1, stop.previous, stop.picked);
    if (stop.k != stopCount)
        paintSegment(stop.k, stop.picked, stop.next);
}

bool PaintSingleSymbol(ColorArray& colors, int number, Color color) {
    if (number < 1 || number > MaxSymbols)
        return false;
    colors[static_cast<std::size_t>(number - 1)] = color;
    return true;
}

std::uint8_t RandomColorGenerator::Draw() {
    m_state = m_state * 134775813u + 1u;
    return static_cast<std::uint8_t>(m_state >> 24);
}

void RandomColorGenerator::Paint(ColorArray& colors) {
    for (Color& color : colors) {
        // Separate statements fix the order of the draws; as arguments of one call they could run
        // in any order.
        const std::uint8_t blue = Draw();
        const std::uint8_t green = Draw();
        const std::uint8_t red = Draw();
        color = MakeColor(red, green, blue);
    }
}

} // namespace model
