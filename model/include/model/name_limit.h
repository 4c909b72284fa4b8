// Holds a nickname to the 45 UTF-16 units the designer has slots for. The design, the name field's
// validator and a symbol's insertion all ask here, so they never disagree on what a name holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace model {

struct LimitedEdit {
    std::u16string text;
    std::size_t cursor = 0; // UTF-16 units from the start
};

// What the nickname holds after an edit of a field took it from before to after (UTF-16; one run of
// units replaced by another, as typing, pasting or deleting does). When after is longer than MaxSymbols
// units, the inserted run is cut so that the text fits, and never between the two halves of a surrogate
// pair; a half that stood alone in what was inserted stays. Gives nothing when the edit, so cut, changes
// nothing: the name is full and takes nothing of what was added.
std::optional<LimitedEdit> HoldNameEdit(std::u16string_view before, std::u16string_view after,
                                        std::size_t cursor);

// The nickname a text makes: its first 45 units, or 44 where the 45th would leave a pair's first
// half alone.
std::u16string HeldName(std::u16string_view text);

} // namespace model
