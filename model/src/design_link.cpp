/*
 * Turns a nickname code into the fragment of a link and reads it back. LinkFragment writes the
 * code as UTF-8 in percent encoding; CodeFromLink cuts out what follows the "#", and
 * CodeFromFragment undoes the two encodings in the opposite order. LooksLikeNickCode has the last
 * word on what comes back.
 */
#include "model/design_link.h"

#include "model/code_loader.h"
#include "model/text_encoding.h"
#include "model/utf16.h"

#include <algorithm>

namespace model {
namespace {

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

// A plain name gets "$g" in front, or CodeFromFragment would refuse it for holding no code: "Anna"
// goes out as "$gAnna". The default colour is in force at the start anyway, so the name looks the
// same.
std::string LinkFragment(std::u16string_view code) {
    const std::u16string linked =
        LooksLikeNickCode(code) ? std::u16string(code) : u"$g" + std::u16string(code);
    return PercentEncoded(ToUtf8(linked));
}

std::optional<std::u16string> CodeFromFragment(std::string_view fragment) {
    if (fragment.empty() || fragment.size() > MaxLinkFragment)
        return std::nullopt;
    const std::optional<std::string> bytes = PercentDecoded(fragment);
    std::optional<std::u16string> code = bytes ? FromUtf8(*bytes) : std::nullopt;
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
    // Without this test for npos, hash + 1 would wrap to 0 and the whole text would pass for the
    // fragment.
    if (!LooksLikeLink(text) || hash == std::u16string_view::npos)
        return std::nullopt;
    return CodeFromFragment(ToUtf8(text.substr(hash + 1)));
}

} // namespace model
