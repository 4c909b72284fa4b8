// A text measurer with chosen widths, so that layout tests do not depend on installed fonts.
#pragma once

#include "model/font_spec.h"

#include <map>
#include <string>

namespace testing_support {

class FakeMeasurer : public model::TextMeasurer {
public:
    int spaceWidth = 5;
    int defaultWidth = 10;
    int wideFaceWidth = 14; // any glyph but a space in the wide face
    std::map<char16_t, int> glyphWidths;
    mutable int calls = 0;

    int TextWidth(std::u16string_view text, const model::FontSpec& font) const override {
        ++calls;
        const char16_t glyph = text.empty() ? u' ' : text.front();
        if (glyph == u' ')
            return spaceWidth;
        if (font.face == model::FontFace::LucidaSansUnicode)
            return wideFaceWidth;
        const auto found = glyphWidths.find(glyph);
        return found != glyphWidths.end() ? found->second : defaultWidth;
    }
};

} // namespace testing_support
