// Fuzzes the designer's model: any nickname, style flags and sequence of colour tools must give a
// code that decodes back to the nickname under its slots' colours, within the model's limits; and any
// text loaded as a code must give a nickname within those limits whose own code loads to the same.
#include "model/code_loader.h"
#include "model/fills.h"
#include "model/nick_designer.h"
#include "model/utf16.h"
#include "support/code_oracle.h"
#include "support/style_letters.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// Widths that differ from glyph to glyph and face to face, so that squeezing and wrapping get exercised.
class GlyphMeasurer : public model::TextMeasurer {
public:
    int TextWidth(std::u16string_view text, const model::FontSpec& font) const override {
        const int glyph = text.empty() ? ' ' : text.front();
        return 2 + glyph % 23 + (font.face == model::FontFace::LucidaSansUnicode ? 5 : 0) +
               (font.bold ? 1 : 0);
    }
};

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_position >= m_size; }
    std::uint8_t Byte() { return m_position < m_size ? m_data[m_position++] : 0; }
    char16_t Unit() { return static_cast<char16_t>(Byte() | Byte() << 8); }
    int Range(int low, int high) { return low + Byte() % (high - low + 1); }
    model::Color Color() { return model::MakeColor(Byte(), Byte(), Byte()); }
    model::StyleFlags Flags() { return testing_support::StylesFromBits(Byte()); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

void Fail(const std::string& problem) {
    std::fprintf(stderr, "model check failed: %s\n", problem.c_str());
    std::abort();
}

void Check(const model::NickDesigner& designer, const std::u16string& name) {
    const std::u16string shown = name.substr(0, model::MaxSymbols);
    if (designer.Nickname.SymbolCount != shown.size())
        Fail("symbol count " + std::to_string(designer.Nickname.SymbolCount));
    const std::string problem =
        testing_support::CheckNickCode(designer.Code, shown, designer.Symbols, designer.Styles);
    if (!problem.empty())
        Fail(problem);
    for (std::size_t k = 0; k < model::MaxSymbols; ++k) {
        const model::LabelRecord& display = designer.DisplayLabels[k];
        const bool inNickname = k < shown.size();
        if (display.visible != inNickname)
            Fail("display label " + std::to_string(k + 1) + " visibility");
        if (!inNickname)
            continue;
        if (display.caption != testing_support::ExpectedLabelCaption(shown, k) ||
            display.color != designer.Symbols[k].color)
            Fail("display label " + std::to_string(k + 1) + " differs from its slot");
    }
}

void EditName(ByteReader& in, std::u16string& name) {
    const std::size_t at = name.empty() ? 0 : in.Byte() % (name.size() + 1);
    const std::size_t removed = std::min<std::size_t>(in.Byte() % 8, name.size() - at);
    name.erase(at, removed);
    const int inserted = in.Range(0, 6);
    for (int k = 0; k < inserted && name.size() < 60; ++k)
        name.insert(name.begin() + static_cast<std::ptrdiff_t>(at), in.Unit());
}

// The surrogate halves of the text that are not part of a pair.
std::set<char16_t> LoneHalves(const std::u16string& text) {
    std::set<char16_t> lone;
    for (std::size_t k = 0; k < text.size(); ++k)
        if ((model::IsHighSurrogate(text[k]) && !model::StartsPair(text, k)) ||
            (model::IsLowSurrogate(text[k]) && !model::EndsPair(text, k)))
            lone.insert(text[k]);
    return lone;
}

// The input, read as UTF-16 text, loaded as a nickname code.
void CheckLoad(const std::uint8_t* data, std::size_t size) {
    std::u16string code;
    for (std::size_t k = 0; k + 1 < size; k += 2)
        code += static_cast<char16_t>(data[k] | data[k + 1] << 8);
    const model::LoadedNick loaded = model::LoadNickCode(code);
    if (loaded.text.size() > model::MaxSymbols || loaded.colors.size() != loaded.text.size())
        Fail("a load gave " + std::to_string(loaded.text.size()) + " units");
    const auto codeOf = [](const model::LoadedNick& nick) {
        model::SymbolArray symbols;
        for (std::size_t k = 0; k < nick.text.size(); ++k) {
            symbols[k].glyph = nick.text.substr(k, 1);
            symbols[k].color = nick.colors[k];
        }
        return model::BuildNickCode(symbols, static_cast<int>(nick.text.size()), nick.styles);
    };
    const std::set<char16_t> loneInInput = LoneHalves(code);
    for (char16_t half : LoneHalves(loaded.text))
        if (loneInInput.count(half) == 0)
            Fail("a load split a pair");
    const std::u16string rebuilt = codeOf(loaded);
    const model::LoadedNick again = model::LoadNickCode(rebuilt);
    if (again.text != loaded.text || again.changes != 0)
        Fail("the code of a loaded nickname loads to another text");
    if (codeOf(again) != rebuilt)
        Fail("the code of a loaded nickname loads to another state");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckLoad(data, size);
    ByteReader in(data, size);
    GlyphMeasurer measurer;
    model::NickDesigner designer(measurer);
    model::RandomColorGenerator random;

    std::u16string name;
    const int length = in.Range(0, 60);
    for (int k = 0; k < length; ++k)
        name += in.Unit();
    designer.Styles = in.Flags();
    int selected = 1;
    designer.RefreshPreview(name, selected);
    Check(designer, name);

    while (!in.Empty()) {
        const int count = designer.Nickname.SymbolCount;
        switch (in.Byte() % 7) {
        case 0: {
            const int variant = in.Range(-1, 4);
            const int k = in.Range(1, 5);
            model::PaintSolidSegment(designer.Symbols, count, variant, k, in.Color());
            break;
        }
        case 1: {
            const int variant = in.Range(-1, 3);
            const int optimized = in.Range(-1, 3);
            const model::GradientStop stop{in.Range(1, 5), in.Color(), in.Color(), in.Color()};
            model::PaintGradientStop(designer.Symbols, count, variant, optimized, stop);
            break;
        }
        case 2:
            selected = in.Range(-9, 99);
            model::PaintSingleSymbol(designer.Symbols, selected, in.Color());
            break;
        case 3:
            random.Paint(designer.Symbols);
            break;
        case 4:
            designer.ResetAll();
            break;
        case 5:
            designer.Styles = in.Flags();
            break;
        default:
            EditName(in, name);
            break;
        }
        designer.RefreshPreview(name, selected);
        Check(designer, name);
    }
    return 0;
}
