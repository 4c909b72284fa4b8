// Reads nickname codes back by the game's rules, to check what the designer writes.
// Plain C++: the model tests, the fuzzer and the window tests all use it.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct DecodedSymbol {
    char16_t unit;
    std::string color;  // the colour code in force, "$FB2" for the default colour
    std::string opener; // the colour code ("$g" included) written right before the symbol, if any
};

struct DecodedNick {
    std::string styles;              // style letters in the order they stand, e.g. "lsiw"
    bool stylesAfterSymbols = false; // a style code stood after the first symbol
    std::u16string linkTarget;       // "[...]" right after a link code
    std::vector<DecodedSymbol> symbols;
};

inline bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

inline char Upper(char16_t c) {
    return static_cast<char>(c >= u'a' && c <= u'f' ? c - u'a' + u'A' : c);
}

// "$" and three hexadecimal digits set the colour, "$g" the default colour, "$$" is a dollar sign,
// "$" and any other letter a style; everything else is a symbol.
inline DecodedNick DecodeNickCode(const std::u16string& code) {
    DecodedNick nick;
    std::string color = "$FB2";
    std::string opener;
    const auto addSymbol = [&](char16_t unit) {
        nick.symbols.push_back({unit, color, opener});
        opener.clear();
    };
    std::size_t i = 0;
    while (i < code.size()) {
        if (code[i] != u'$' || i + 1 == code.size()) {
            addSymbol(code[i]);
            ++i;
            continue;
        }
        const char16_t next = code[i + 1];
        if (next == u'$') {
            addSymbol(u'$');
            i += 2;
        } else if (next == u'g') {
            color = "$FB2";
            opener += "$g";
            i += 2;
        } else if (i + 3 < code.size() && IsHexDigit(next) && IsHexDigit(code[i + 2]) &&
                   IsHexDigit(code[i + 3])) {
            color = {'$', Upper(next), Upper(code[i + 2]), Upper(code[i + 3])};
            opener += color;
            i += 4;
        } else {
            nick.styles += static_cast<char>(next < 0x80 ? next : '?');
            nick.stylesAfterSymbols = nick.stylesAfterSymbols || !nick.symbols.empty();
            i += 2;
            // A link code takes "[target]" right after it as where it leads.
            const std::size_t close = code.find(u']', i);
            if ((next == u'l' || next == u'h') && i < code.size() && code[i] == u'[' && close != code.npos) {
                nick.linkTarget = code.substr(i, close + 1 - i);
                i = close + 1;
            }
        }
    }
    return nick;
}

} // namespace testing_support
