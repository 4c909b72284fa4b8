// A design's link: its nickname code in the fragment of a page's address (what follows "#"),
// percent-encoded as UTF-8, and back. The code describes the whole design, so the link is all of it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// A longer fragment holds no code (45 symbols with a colour code each take under 600 characters).
inline constexpr std::size_t MaxLinkFragment = 4096;

// The fragment for a code (UTF-16): its UTF-8, every byte but the letters, digits and "-._~" written as
// "%XX". A code that shows the game no code (a nickname all in the default colour, without styles) is
// written after "$g", the default colour's code, so that the fragment still reads as a code; loading it
// gives the same design. An empty name's fragment is "$g" alone, which a link opens as an empty name
// (see NickDesign::LoadCodeOrLink).
std::string LinkFragment(std::u16string_view code);

// The code a fragment holds (the characters after "#"), or nothing when the fragment is empty, longer
// than MaxLinkFragment, broken ("%" without two hexadecimal digits, or bytes that are not UTF-8) or no
// nickname code (see LooksLikeNickCode).
std::optional<std::u16string> CodeFromFragment(std::string_view fragment);

// Whether a text is an address ("scheme://…" without spaces, spaces around it aside), as a link is.
bool LooksLikeLink(std::u16string_view text);

// The code a link holds: an address whose fragment holds a code; nothing for any other text.
std::optional<std::u16string> CodeFromLink(std::u16string_view text);

} // namespace model
