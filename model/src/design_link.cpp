/*
 * Turns a nickname code into the percent-encoded fragment of a link and reads such a fragment
 * back. Writing goes from UTF-16 through UTF-8 to plain ASCII; reading takes the steps in reverse
 * and answers nullopt as soon as one of them fails. Both directions rely on LooksLikeNickCode, the
 * writer to decide whether a prefix is needed and the reader to accept the decoded text. A whole
 * link is first trimmed, checked for a scheme and cut after its first "#", and the rest then takes
 * the fragment's path.
 */
#include "model/design_link.h"

#include "model/code_loader.h"
#include "model/utf16.h"

#include <algorithm>

namespace model {
namespace {

constexpr char32_t Replacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t point) {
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

// A half of a pair without the other half cannot be written in UTF-8: it becomes U+FFFD.
std::string toUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (StartsPair(text, i)) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of
            // i then passes over the second half, which would otherwise be written again as
            // U+FFFD.
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
            point = Replacement;
        }
        appendUtf8(out, point);
    }
    return out;
}

// Strict UTF-8: nothing overlong, no surrogates, nothing past U+10FFFF, nothing cut short.
std::optional<std::u16string> fromUtf8(std::string_view bytes) {
    std::u16string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 0;
        // Length 0 means a continuation byte (0x80 to 0xBF) where a character should begin. The
        // size check keeps the loop below from reading past the end of a character cut short.
        if (length == 0 || lead > 0xF4 || i + length > bytes.size())
            return std::nullopt;
        // Keeps the lead byte's payload bits: for length 3 the mask is 0xFF >> 4 = 0x0F, for
        // length 2 it is 0xFF >> 3 = 0x1F.
        char32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest point that needs that many bytes. The bytes C0 80 decode
        // to 0 with length 2, which is below 0x80, so they are refused as overlong.
        constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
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

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the text opens with an address's scheme and "//": a letter, then letters, digits, "+", "-"
// or ".", then "://".
bool startsWithScheme(std::u16string_view text) {
    // Only the first "://" counts, and everything before it must fit a scheme, so an address with
    // words ahead of it fails at the space between them.
    const std::size_t colon = text.find(u"://");
    if (colon == 0 || colon == std::u16string_view::npos)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char16_t c = text[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool other = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
        if (!letter && (i == 0 || !other))
            return false;
    }
    return true;
}

} // namespace

std::string LinkFragment(std::u16string_view code) {
    // The loader starts in the default colour, so a leading "$g" changes nothing in the look but
    // counts as a held code, which CodeFromFragment insists on. "Nick" becomes "$gNick" and leaves
    // as "%24gNick".
    const std::u16string linked =
        LooksLikeNickCode(code) ? std::u16string(code) : u"$g" + std::u16string(code);
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string fragment;
    for (const char byte : toUtf8(linked)) {
        // Where char is signed, a byte from 0x80 up is negative, and c >> 4 would index before
        // Digits without this conversion.
        const auto c = static_cast<unsigned char>(byte);
        if (isUnreserved(c)) {
            fragment += byte;
        } else {
            fragment += '%';
            fragment += Digits[c >> 4];
            fragment += Digits[c & 0xF];
        }
    }
    return fragment;
}

std::optional<std::u16string> CodeFromFragment(std::string_view fragment) {
    // The limit applies to the encoded length, where an escaped byte counts as three, and is
    // checked before any decoding work.
    if (fragment.empty() || fragment.size() > MaxLinkFragment)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < fragment.size(); ++i) {
        // Everything but "%" passes through unchanged: a "+" stays a plus and does not become a
        // space, and unescaped UTF-8 bytes are left for fromUtf8 to judge.
        if (fragment[i] != '%') {
            bytes += fragment[i];
            continue;
        }
        // Both digits must lie inside the fragment: "%4" has size 2, and 0 + 2 >= 2 refuses it.
        if (i + 2 >= fragment.size())
            return std::nullopt;
        const int high = hexValue(fragment[i + 1]);
        const int low = hexValue(fragment[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    std::optional<std::u16string> code = fromUtf8(bytes);
    if (!code || !LooksLikeNickCode(*code))
        return std::nullopt;
    return code;
}

bool LooksLikeLink(std::u16string_view text) {
    text = trimmed(text);
    // An address holds no spaces: a text with one only mentions an address.
    return startsWithScheme(text) && std::none_of(text.begin(), text.end(), isSpace);
}

std::optional<std::u16string> CodeFromLink(std::u16string_view text) {
    text = trimmed(text);
    const std::size_t hash = text.find(u'#');
    if (!LooksLikeLink(text) || hash == std::u16string_view::npos)
        return std::nullopt;
    // Characters the link carries unescaped become UTF-8 here, so escaped and unescaped forms
    // decode alike. A later "#" stays part of the fragment.
    return CodeFromFragment(toUtf8(text.substr(hash + 1)));
}

} // namespace model
