// Colour fills of the nickname: solid segments, gradients through colour stops, and random colours.
#pragma once

#include "model/nick_text.h"

#include <cstdint>

namespace model {

// Bounds of segment k of n over a nickname of length symbols; n and k below 1 count as 1.
// The start is the integer part of (k - 1) * length / n, plus 1; the end is k * length / n rounded
// to the nearest integer, a half to the even neighbour. An end before the start paints the start alone.
int SegmentStart(int n, int k, int length);
int SegmentEnd(int n, int k, int length);

enum class PaintMode { Solid, Gradient };

// The component at position p of span (p 0..span, span at least 1): the integer part of
// start + (end - start) * p / span, computed exactly so that p == span gives end.
int GradientComponent(std::uint8_t start, std::uint8_t end, int span, int p);

// Colours slots first..last (1-based; last below first paints first alone; nothing beyond slot 45).
// Solid mode gives every slot startColor; gradient mode runs from startColor to endColor, in runs of
// step symbols that share one colour (0 or 1: every symbol its own).
void PaintRange(ColorArray& colors, PaintMode mode, int first, int last, Color startColor, Color endColor,
                int step = 0);

// The solid fill of segment k of segmentCount over a nickname of length symbols.
void PaintSolidSegment(ColorArray& colors, int length, int segmentCount, int k, Color color);

struct GradientStop {
    int k;          // the stop's number, 1..5
    Color previous; // colour of stop k - 1 (unused for the first stop)
    Color picked;   // the colour just chosen for stop k
    Color next;     // colour of stop k + 1 (unused for the last stop)
};

// Paints the segments on both sides of a gradient stop of stopCount (2..5) over a nickname of length
// symbols, in runs of runLength symbols that share one colour (0: no runs).
void PaintGradientStop(ColorArray& colors, int length, int stopCount, int runLength,
                       const GradientStop& stop);

// Colours the slot the symbol number names; a number outside 1..45 names none. True when a slot changed.
bool PaintSingleSymbol(ColorArray& colors, int number, Color color);

// A fixed sequence of random colours: every run of the program draws the same colours.
class RandomColorGenerator {
public:
    // One draw, 0..255: the top byte of the next linear congruential state.
    std::uint8_t Draw();
    // Gives all 45 slots a colour, drawing blue, green and red for each in turn.
    void Paint(ColorArray& colors);

private:
    std::uint32_t m_state = 0;
};

} // namespace model
