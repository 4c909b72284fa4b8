// A strict reader of JSON (RFC 8259): the whole text one value, nothing after it but white space, no
// member named twice, strings valid UTF-8 with their escapes; and the writing of a string. Enough for
// the designer's own small files, which it reads whole and trusts no further than this.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace model {

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string; // UTF-8
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members; // in the order written

    // The member of that name, or none.
    const JsonValue* Member(std::string_view name) const;
};

// The value the text holds, or nothing when the text is not JSON as above (or nests deeper than 64).
std::optional<JsonValue> ParseJson(std::string_view text);

// The string as JSON: quoted, with '"', '\\' and the control characters escaped.
std::string JsonString(std::string_view utf8);

} // namespace model
