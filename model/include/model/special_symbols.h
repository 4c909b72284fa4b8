// The read-only list of special characters that users copy into their nicknames.
#pragma once

#include <array>
#include <string>

namespace model {

// The list's two lines, UTF-16: 1,024 and 1,005 code units.
const std::array<std::u16string, 2>& SpecialSymbolLines();

} // namespace model
