/*
 * Parses a JSON text into a JsonValue tree by recursive descent, looks up object members by name
 * and writes a string as a quoted JSON literal. ParseJson hands the text to a fresh JsonReader,
 * whose Value picks the kind from the next character and passes on to Object, Array, String or
 * Number; the first two call Value again one level deeper. They share the cursor m_at, which only
 * moves forward. A refusal comes back as an empty optional through the callers up to ParseJson, so
 * there is no partial result and no need to put the cursor back.
 */
#include "model/json.h"

#include "model/text_encoding.h"

#include <algorithm>
#include <cmath>

namespace model {
namespace {

// Bounds the recursion from Value through Object or Array back to Value, so that deep nesting ends
// in a refusal rather than an exhausted stack. The outermost value has depth 0, so 65 arrays
// inside one another still parse and a 66th is refused.
constexpr int MaxDepth = 64;

// A number as JSON writes it, read without the C library, whose reading follows the locale's decimal
// sign. Exact for up to 15 significant digits and a few decimal places, all this program writes; others
// come out within a rounding or two.
double NumberOf(std::string_view text) {
    // Number has matched the grammar before calling, so nothing here reports an error: reading
    // just stops at the first character that does not fit.
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // The digits gather in one mantissa while exponent counts the places after the point: -1.5e2
    // gives 15 and -1, the written 2 turns the exponent into 1, and 15 * 10 negated is -150.
    double mantissa = 0;
    int exponent = 0;
    std::size_t k = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
        mantissa = mantissa * 10 + (text[k] - '0');
    if (k < text.size() && text[k] == '.')
        for (++k; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
            mantissa = mantissa * 10 + (text[k] - '0');
            --exponent;
        }
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        const bool down = k < text.size() && text[k] == '-';
        if (k < text.size() && (text[k] == '-' || text[k] == '+'))
            ++k;
        int written = 0;
        // Capped at each digit so that a long exponent cannot overflow the int; 100000 is already
        // far beyond what a double can hold.
        for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
            written = std::min(written * 10 + (text[k] - '0'), 100000);
        exponent += down ? -written : written;
    }
    // Divided by an exact power of ten rather than multiplied by an inexact one.
    const double value =
        exponent < 0 ? mantissa / std::pow(10.0, -exponent) : mantissa * std::pow(10.0, exponent);
    return negative ? -value : value;
}

// Good for one document: m_at is not reset, so each text needs its own reader.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    std::optional<JsonValue> Document() {
        std::optional<JsonValue> value = Value(0);
        SkipSpace();
        // Text left over after the value, as in "1 2", refuses the whole document.
        if (!value || m_at != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    void SkipSpace() {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }
    bool Take(char c) {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Moves the cursor only on a full match. It does not look at what follows: "truex" matches
    // here, and the x is then refused by whoever expects a comma, a bracket or the end.
    bool TakeWord(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    std::optional<JsonValue> Value(int depth) {
        if (depth > MaxDepth)
            return std::nullopt;
        SkipSpace();
        if (m_at >= m_text.size())
            return std::nullopt;
        JsonValue value;
        const char c = m_text[m_at];
        if (c == '{')
            return Object(depth);
        if (c == '[')
            return Array(depth);
        if (c == '"') {
            std::optional<std::string> string = String();
            if (!string)
                return std::nullopt;
            value.kind = JsonValue::Kind::String;
            value.string = std::move(*string);
            return value;
        }
        if (TakeWord("true") || TakeWord("false")) {
            value.kind = JsonValue::Kind::Boolean;
            // c was read before TakeWord moved the cursor, so it still holds the word's first
            // letter.
            value.boolean = c == 't';
            return value;
        }
        // A null is the value just as it was constructed, so this relies on JsonValue's default
        // kind.
        if (TakeWord("null"))
            return value;
        return Number();
    }

    std::optional<JsonValue> Object(int depth) {
        // Value has seen the opening brace but not taken it.
        ++m_at;
        JsonValue object;
        object.kind = JsonValue::Kind::Object;
        SkipSpace();
        if (Take('}'))
            return object;
        do {
            SkipSpace();
            std::optional<std::string> name = String();
            SkipSpace();
            // The name is tested first because *name needs a value. A name already among the
            // members refuses the object, so each name occurs once. After a comma String insists
            // on a quote, which also refuses a trailing comma.
            if (!name || !Take(':') || object.Member(*name))
                return std::nullopt;
            std::optional<JsonValue> value = Value(depth + 1);
            if (!value)
                return std::nullopt;
            object.members.emplace_back(std::move(*name), std::move(*value));
            SkipSpace();
        } while (Take(','));
        if (!Take('}'))
            return std::nullopt;
        return object;
    }

    std::optional<JsonValue> Array(int depth) {
        ++m_at;
        JsonValue array;
        array.kind = JsonValue::Kind::Array;
        SkipSpace();
        if (Take(']'))
            return array;
        do {
            // After a comma a closing bracket is no value, so "[1,]" is refused by falling through
            // to Number.
            std::optional<JsonValue> value = Value(depth + 1);
            if (!value)
                return std::nullopt;
            array.items.push_back(std::move(*value));
            SkipSpace();
        } while (Take(','));
        if (!Take(']'))
            return std::nullopt;
        return array;
    }

    std::optional<unsigned> Hex4() {
        // Checked once for all four digits, so the loop can read without testing the end.
        if (m_at + 4 > m_text.size())
            return std::nullopt;
        unsigned value = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = m_text[m_at++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return value;
    }

    // The string's text as UTF-16 first, so that escaped pairs join and a lone half is refused.
    std::optional<std::string> String() {
        if (!Take('"'))
            return std::nullopt;
        std::string raw; // the unescaped runs, UTF-8 as written
        std::u16string text;
        // Appends the pending run to text and empties it. It must run before each escape and at
        // the closing quote, or the characters would come out of order. Cutting there never splits
        // a UTF-8 sequence, whose later bytes are all 0x80 or above.
        const auto flush = [&]() -> bool {
            std::optional<std::u16string> run = FromUtf8(raw);
            if (!run)
                return false;
            text += *run;
            raw.clear();
            return true;
        };
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') {
                if (!flush())
                    return std::nullopt;
                for (std::size_t k = 0; k < text.size(); ++k) {
                    const bool high = text[k] >= 0xD800 && text[k] <= 0xDBFF;
                    const bool low = text[k] >= 0xDC00 && text[k] <= 0xDFFF;
                    const bool paired =
                        high && k + 1 < text.size() && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF;
                    if (low || (high && !paired))
                        return std::nullopt;
                    if (paired)
                        ++k;
                }
                return ToUtf8(text);
            }
            // Without the cast, a platform with signed char would see UTF-8 bytes from 0x80 up as
            // negative and refuse them as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                raw += c;
                continue;
            }
            if (!flush() || m_at >= m_text.size())
                return std::nullopt;
            const char escaped = m_text[m_at++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                text += static_cast<char16_t>(escaped);
                break;
            case 'b':
                text += u'\b';
                break;
            case 'f':
                text += u'\f';
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u': {
                const std::optional<unsigned> unit = Hex4();
                if (!unit)
                    return std::nullopt;
                text += static_cast<char16_t>(*unit);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<JsonValue> Number() {
        const std::size_t start = m_at;
        Take('-');
        // Nothing may follow a leading zero but a point or an exponent: "012" ends after the 0,
        // and the caller refuses the 12 that is left.
        if (Take('0')) {
        } else if (m_at < m_text.size() && m_text[m_at] >= '1' && m_text[m_at] <= '9') {
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
        } else {
            return std::nullopt;
        }
        // Tells whether there was at least one digit, so "1." and "1e" are refused.
        const auto digits = [this] {
            const std::size_t from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
            return m_at > from;
        };
        if (Take('.') && !digits())
            return std::nullopt;
        if (Take('e') || Take('E')) {
            if (!Take('+'))
                Take('-');
            if (!digits())
                return std::nullopt;
        }
        JsonValue value;
        value.kind = JsonValue::Kind::Number;
        value.number = NumberOf(m_text.substr(start, m_at - start));
        // A number too large for a double, such as 1e400, is refused rather than passed on as
        // infinity.
        if (!std::isfinite(value.number))
            return std::nullopt;
        return value;
    }

    std::string_view m_text;
    // Never exceeds m_text.size(); TakeWord relies on this, as substr throws for a start beyond
    // the end.
    std::size_t m_at = 0;
};

} // namespace

// The pointer leads into members, so it holds only while this value lives and its members stay
// unchanged.
const JsonValue* JsonValue::Member(std::string_view name) const {
    for (const auto& [memberName, value] : members)
        if (memberName == name)
            return &value;
    return nullptr;
}

std::optional<JsonValue> ParseJson(std::string_view text) {
    return JsonReader(text).Document();
}

std::string JsonString(std::string_view utf8) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += Digits[byte >> 4];
            out += Digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace model
