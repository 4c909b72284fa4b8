// Fonts of the preview, described without any toolkit, and the interface that measures text in them.
#pragma once

#include <string_view>

namespace model {

enum class FontFace { ArialUnicodeMS, ArialNarrow, LucidaSansUnicode };

// Every preview font is 14 pt, that is 19 px at 96 dpi; pixels keep the layout independent of the screen.
constexpr int PreviewFontPixelSize = 19;

struct FontSpec {
    FontFace face = FontFace::ArialUnicodeMS;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec& other) const {
        return face == other.face && bold == other.bold && italic == other.italic &&
               underline == other.underline;
    }
    bool operator!=(const FontSpec& other) const { return !(*this == other); }
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of the text as a label sized to its caption would be; text is UTF-16.
    virtual int TextWidth(std::u16string_view text, const FontSpec& font) const = 0;
};

} // namespace model
