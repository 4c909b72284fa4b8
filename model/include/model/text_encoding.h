// Texts as bytes: UTF-16 to UTF-8 and back (strictly), and percent-encoding for an address's fragment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace model {

// The text in UTF-8; a half of a pair without the other half cannot be written so: it becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// The UTF-8 bytes as UTF-16, or nothing for bytes that are not strict UTF-8 (nothing overlong, no
// surrogates, nothing past U+10FFFF, nothing cut short).
std::optional<std::u16string> FromUtf8(std::string_view bytes);

// The bytes with every one but the letters, digits and "-._~" written as "%XX".
std::string PercentEncoded(std::string_view bytes);

// The bytes a percent-encoded text stands for, or nothing when a "%" lacks two hexadecimal digits.
std::optional<std::string> PercentDecoded(std::string_view text);

} // namespace model
