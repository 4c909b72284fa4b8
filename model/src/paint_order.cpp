/*
 * Lists the slot numbers from 1 to MaxSymbols in descending order of their decimal text, sorted
 * once and then shared.
 */
#include "model/paint_order.h"

#include <algorithm>
#include <string>

namespace model {

const std::array<int, MaxSymbols>& DisplayPaintOrder() {
    static const std::array<int, MaxSymbols> order = [] {
        std::array<int, MaxSymbols> slots{};
        for (int i = 0; i < MaxSymbols; ++i)
            slots[static_cast<std::size_t>(i)] = i + 1;
        // Text order differs from numeric order: 2 comes before 10, and 10 before 1.
        std::sort(slots.begin(), slots.end(),
                  [](int a, int b) { return std::to_string(a) > std::to_string(b); });
        return slots;
    }();
    return order;
}

} // namespace model
