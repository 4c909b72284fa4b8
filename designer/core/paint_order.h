// The order in which the preview paints its display labels.
#pragma once

#include "core/nick_state.h"

#include <array>

namespace core {

// Slot numbers 1..45, bottom first: the labels' names ("TntLabel1".."TntLabel45") in descending text
// order, so TntLabel9 is painted first and TntLabel1 last, on top of any glyph it overlaps.
const std::array<int, MaxSymbols>& DisplayPaintOrder();

} // namespace core
