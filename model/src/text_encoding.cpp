/*
 * Converts text between UTF-16 and UTF-8, and bytes to and from percent-encoded ASCII. Text bound
 * for an address goes through ToUtf8 and then PercentEncoded; the way back is PercentDecoded and
 * then FromUtf8, which checks the bytes the former lets through. Encoding has no failure result,
 * while decoding gives nullopt at the first fault and no partial text.
 */
#include "model/text_encoding.h"

#include "model/utf16.h"

namespace model {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Writes any value below 0x110000 as it comes, surrogates included, so ToUtf8 must replace lone
// halves first.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// A half of a pair without the other half cannot be written in UTF-8: it becomes U+FFFD.
std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (StartsPair(text, i)) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Without this step the low half would be met again alone and add a U+FFFD.
            ++i;
        } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
            point = Replacement;
        }
        AppendUtf8(out, point);
    }
    return out;
}

// Strict UTF-8: nothing overlong, no surrogates, nothing past U+10FFFF, nothing cut short.
std::optional<std::u16string> FromUtf8(std::string_view bytes) {
    std::u16string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // A continuation byte (0x80 to 0xBF) cannot lead, so it gets length 0.
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 0;
        // Leads above 0xF4, counted as length 4 above, end here; the size check keeps the loop
        // below within bytes.
        if (length == 0 || lead > 0xF4 || i + length > bytes.size())
            return std::nullopt;
        // The mask drops the length bits: E2 82 AC starts as 2, then becomes 0x82 and 0x20AC. A
        // single byte skips it, as the mask would cut bit 6.
        char32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        // Least is indexed by length: C0 80 decodes to 0, below 0x80, and is refused as overlong.
        if (point < Least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        if (point >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
        i += length;
    }
    return out;
}

std::string PercentEncoded(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char byte : bytes) {
        // Unsigned, so that a byte from 0x80 up cannot give a negative index into Digits.
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c)) {
            text += byte;
        } else {
            text += '%';
            text += Digits[c >> 4];
            text += Digits[c & 0xF];
        }
    }
    return text;
}

// Takes hex digits of either case and leaves everything else, "+" included, as it is.
std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Both digits must exist: "%4" has size 2, so i + 2 reaches the end and fails.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

} // namespace model
