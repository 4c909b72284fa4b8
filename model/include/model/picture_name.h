// The file name a saved picture of a nickname is offered under.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The nickname (UTF-16) as a file name ending in ".png": characters a file system rejects (the
// reserved < > : " / | ? * and the backslash, control characters, half a pair) become "_", spaces and
// dots at either end go, names Windows keeps for its devices get a "_", and at most 100 units are kept,
// never half a pair. "nickname.png" when nothing is left.
std::u16string PictureFileName(std::u16string_view nickname);

} // namespace model
