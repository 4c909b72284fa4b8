// The order in which the preview paints its display labels.
#pragma once

#include "model/nick_text.h"

#include <array>

namespace model {

// Slot numbers 1..45, bottom first: the numbers in descending order as text ("9", "8", .., "5", "45",
// "44", ..), as the designed labels were, so slot 9 is painted first and slot 1 last, on top of any glyph
// it overlaps.
const std::array<int, MaxSymbols>& DisplayPaintOrder();

} // namespace model
