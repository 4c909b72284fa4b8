#include "model/name_limit.h"

#include "model/nick_text.h"
#include "model/utf16.h"

#include <algorithm>

namespace model {

std::optional<LimitedEdit> HoldNameEdit(std::u16string_view before, std::u16string_view after,
                                        std::size_t cursor) {
    constexpr std::size_t limit = MaxSymbols;
    if (after.size() <= limit)
        return LimitedEdit{std::u16string(after), cursor};

    // The edit replaced before[prefix, before.size() - suffix) with after[prefix, after.size() - suffix).
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (prefix + suffix < shorter &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::u16string_view inserted = after.substr(prefix, after.size() - prefix - suffix);
    const std::size_t kept = prefix + suffix;

    std::size_t take = std::min(inserted.size(), limit > kept ? limit - kept : 0);
    if (take > 0 && take < inserted.size() && IsHighSurrogate(inserted[take - 1]) &&
        IsLowSurrogate(inserted[take]))
        --take; // cut before the pair, not through it

    std::u16string text(after.substr(0, prefix));
    text += inserted.substr(0, take);
    text += after.substr(after.size() - suffix);
    if (text == before)
        return std::nullopt;
    return LimitedEdit{std::move(text), prefix + take};
}

std::u16string HeldName(std::u16string_view text) {
    // Adding the whole text to an empty name always keeps some of it, or it was empty.
    const std::optional<LimitedEdit> held = HoldNameEdit(u"", text, text.size());
    return held ? held->text : std::u16string();
}

} // namespace model
