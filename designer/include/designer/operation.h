// The operations of the operation list, in its order; each shows its panel.
#pragma once

namespace designer {

enum class Operation { Reset, Fill, Gradient, Symbol, Style, SpecialSymbols };

} // namespace designer
