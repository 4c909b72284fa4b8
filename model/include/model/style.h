// The six styles a nickname takes as a whole, and a set of them.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace model {

// Each enumerator's value is its bit number in StyleSet, so the values must stay distinct and
// below the bit width of unsigned. StyleCount is kept by hand and has to change along with this
// list.
enum class Style { Link, Transparent, Italic, Bold, Wide, Narrow };

constexpr std::size_t StyleCount = 6;

class StyleSet {
public:
    constexpr StyleSet() = default;
    constexpr StyleSet(std::initializer_list<Style> styles) {
        for (Style style : styles)
            Set(style);
    }

    constexpr bool Has(Style style) const { return (m_bits & Bit(style)) != 0; }
    constexpr void Set(Style style, bool on = true) {
        m_bits = on ? m_bits | Bit(style) : m_bits & ~Bit(style);
    }
    constexpr bool Empty() const { return m_bits == 0; }

    constexpr bool operator==(StyleSet other) const { return m_bits == other.m_bits; }
    constexpr bool operator!=(StyleSet other) const { return m_bits != other.m_bits; }

private:
    // Italic has the value 2, so its bit is 1u << 2 = 4; a set of Link and Italic holds 1 | 4 = 5.
    static constexpr unsigned Bit(Style style) { return 1u << static_cast<unsigned>(style); }

    unsigned m_bits = 0;
};

} // namespace model
