// Fuzzes the designer's model: any nickname, style flags and sequence of colour tools must give a
// code that decodes back to the nickname under its slots' colours, within the model's limits; and any
// text loaded as a code must give a nickname within those limits whose own code loads to the same.
#include "model/code_loader.h"
#include "model/fills.h"
#include "model/look_editor.h"
#include "model/look_text.h"
#include "model/looks_keeper.h"
#include "model/my_looks.h"
#include "model/nick_code.h"
#include "model/nick_design.h"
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
        // Only the first unit counts. 'a' is 97 and 97 % 23 is 5, so it is 7 wide, 12 in
        // LucidaSansUnicode and 13 when that is bold too.
        return 2 + glyph % 23 + (font.face == model::FontFace::LucidaSansUnicode ? 5 : 0) +
               (font.bold ? 1 : 0);
    }
};

// Turns the input into choices. Past the end Byte gives 0, so an operation the input cuts short
// still gets all its arguments, as zeros or the low end of a range.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_position >= m_size; }
    std::uint8_t Byte() { return m_position < m_size ? m_data[m_position++] : 0; }
    char16_t Unit() { return static_cast<char16_t>(Byte() | Byte() << 8); }
    // Both ends can come up; high must not be below low. For -9 to 99 a byte of 200 gives 200 %
    // 109 = 91, hence 82.
    int Range(int low, int high) { return low + Byte() % (high - low + 1); }
    model::Color Color() { return model::MakeColor(Byte(), Byte(), Byte()); }
    model::StyleSet Flags() { return testing_support::StylesFromBits(Byte()); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// Aborts because a libFuzzer target reports a finding by crashing; callers rely on it not
// returning.
void Fail(const std::string& problem) {
    std::fprintf(stderr, "model check failed: %s\n", problem.c_str());
    std::abort();
}

// The text the design holds of a name: its first 45 units, or 44 where the 45th would split a pair.
std::u16string HeldText(const std::u16string& name) {
    // A name of 46 units whose last two form a pair is cut to 44; one of 45 or fewer is kept
    // whole.
    const std::size_t cut = name.size() > model::MaxSymbols && model::StartsPair(name, model::MaxSymbols - 1)
                                ? model::MaxSymbols - 1
                                : model::MaxSymbols;
    return name.substr(0, cut);
}

void Check(const model::NickDesign& design, const std::u16string& name) {
    const std::u16string shown = HeldText(name);
    if (design.Text() != shown)
        Fail("held " + std::to_string(design.Length()) + " units of " + std::to_string(name.size()));
    const std::string problem =
        testing_support::CheckNickCode(design.Code(), shown, design.Snapshot().colors, design.Styles());
    if (!problem.empty())
        Fail(problem);
    // Covers the unused slots too, so that a label left visible from a longer name is caught.
    // Index k is slot k + 1, as ColorOf counts from 1.
    for (std::size_t k = 0; k < model::MaxSymbols; ++k) {
        const model::LabelRecord& display = design.Layout().DisplayLabels()[k];
        const bool inNickname = k < shown.size();
        if (display.visible != inNickname)
            Fail("display label " + std::to_string(k + 1) + " visibility");
        if (!inNickname)
            continue;
        if (display.caption != testing_support::ExpectedLabelCaption(shown, k) ||
            display.color != design.ColorOf(static_cast<int>(k) + 1))
            Fail("display label " + std::to_string(k + 1) + " differs from its slot");
    }
}

void EditName(ByteReader& in, std::u16string& name) {
    // The position may equal the length, which appends. With "abcdef", bytes 9 and 12 give
    // position 9 % 7 = 2 and min(12 % 8, 4) = 4 units removed, leaving "ab".
    const std::size_t at = name.empty() ? 0 : in.Byte() % (name.size() + 1);
    const std::size_t removed = std::min<std::size_t>(in.Byte() % 8, name.size() - at);
    name.erase(at, removed);
    const int inserted = in.Range(0, 6);
    // Units go in at the same position, so a later one lands before an earlier one. The limit of
    // 60 lets the name outgrow the 45 slots.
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
    // Has to come before codeOf, which indexes the colours by the length of the text.
    if (loaded.text.size() > model::MaxSymbols || loaded.colors.size() != loaded.text.size())
        Fail("a load gave " + std::to_string(loaded.text.size()) + " units");
    const auto codeOf = [](const model::LoadedNick& nick) {
        model::ColorArray colors{};
        for (std::size_t k = 0; k < nick.text.size(); ++k)
            colors[k] = nick.colors[k];
        return model::BuildNickCode(nick.text, colors, nick.styles);
    };
    // A half already alone in the input may stay alone; one that is alone only in the result has
    // lost its partner in the load.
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

// Any stops, positions and blend: sorted as a look keeps them.
model::LookDesign AnyLook(ByteReader& in) {
    model::LookDesign look;
    look.blend = static_cast<model::Blend>(in.Byte() % model::BlendCount);
    const int count = in.Range(2, 10);
    double position = 0;
    for (int k = 0; k < count; ++k) {
        position = std::min(1.0, position + in.Byte() / 1000.0);
        look.stops.push_back({in.Color(), position});
    }
    return look;
}

// Every edit of the look editor, as a person may make them in any order.
void EditLook(ByteReader& in, model::LookEditor& editor) {
    switch (in.Byte() % 8) {
    case 0:
        editor.AddStopAt(in.Range(-20, 120) / 100.0);
        break;
    case 1:
        editor.RemoveChosen();
        break;
    case 2:
        editor.RecolorChosen(in.Color());
        break;
    case 3:
        editor.SetBlend(static_cast<model::Blend>(in.Byte() % model::BlendCount));
        break;
    case 4:
        editor.StepChosen(static_cast<model::LookEditor::Step>(in.Byte() % 6));
        break;
    case 5:
        editor.Choose(in.Range(-1, 11));
        break;
    case 6:
        editor.BeginDrag(in.Range(-1, 11));
        for (int moves = in.Range(0, 4); moves > 0; --moves)
            editor.DragTo(in.Range(-50, 150) / 100.0);
        editor.EndDrag();
        break;
    default:
        editor.Open({in.Color(), in.Color(), in.Color()});
        break;
    }
    const model::LookDesign& look = editor.Look();
    if (look.stops.size() < model::MinLookStops || look.stops.size() > model::MaxLookStops)
        Fail("a look of " + std::to_string(look.stops.size()) + " stops");
    for (std::size_t k = 0; k < look.stops.size(); ++k)
        if (look.stops[k].position < 0 || look.stops[k].position > 1 ||
            (k > 0 && look.stops[k].position < look.stops[k - 1].position))
            Fail("a stop out of place");
    if (editor.Chosen() < 0 || editor.Chosen() >= static_cast<int>(look.stops.size()))
        Fail("no stop chosen");
}

// The input read as a looks file and as a look's text: whatever either reads writes back to the same.
void CheckLooksText(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const model::ReadLooksFile file = model::ReadLooks(text);
    if (model::ReadLooks(model::WriteLooks(file.looks)).looks != file.looks)
        Fail("the looks read from a file write back to others");
    const model::ReadLookText look = model::ReadLook(text);
    if (look.look && model::ReadLook(model::LookText(*look.look)).look != look.look)
        Fail("a look read from a text writes back to another");
}

// A store whose text the input may break and whose writes it may refuse, as another designer or a full
// disk would, between the changes a player makes.
class FlakyStorage : public model::LooksStorage {
public:
    std::optional<std::string> text;
    bool refuse = false;

    Reading Read() override { return text ? Reading{Reading::Result::Read, *text, {}} : Reading{}; }
    std::u16string Update(const TextChange& change) override {
        const std::optional<std::string> next = change(text);
        if (next && refuse)
            return u"refused";
        if (next)
            text = next;
        return {};
    }
    std::optional<std::u16string> SetAside() override {
        text.reset();
        return u"aside";
    }
};

// Any changes, in any order, with the store broken or refusing between them: the looks kept never
// exceed the most there may be, no id is kept twice, and what the store holds is always a whole file.
void CheckKeeper(ByteReader& in) {
    FlakyStorage storage;
    model::LooksKeeper keeper(storage);
    for (int steps = in.Range(0, 12); steps > 0 && !in.Empty(); --steps) {
        const int id = in.Range(0, 7);
        model::LookDesign look = AnyLook(in);
        look.name = u"Look";
        const model::MyLook mine{model::LookIdOf(static_cast<std::uint64_t>(id)), look};
        storage.refuse = in.Byte() % 5 == 0;
        switch (in.Byte() % 7) {
        case 5:
            storage.text = "{\"format\": 1, \"looks\": [";
            keeper.Reload();
            break;
        case 6:
            keeper.Reload();
            break;
        default:
            keeper.Change({static_cast<model::LookChange::Kind>(in.Byte() % 5), mine, u"Renamed",
                           static_cast<std::size_t>(in.Range(0, 9))});
            break;
        }
        std::set<std::string> ids;
        for (const model::MyLook& kept : keeper.Looks())
            if (!ids.insert(kept.id).second)
                Fail("one id kept twice");
        if (keeper.Looks().size() > model::MaxMyLooks)
            Fail("more looks kept than may be");
        if (storage.text && !storage.refuse && !model::ReadLooks(*storage.text).Whole())
            Fail("the store was left with a file that cannot be read whole");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckLoad(data, size);
    CheckLooksText(data, size);
    ByteReader in(data, size);
    {
        ByteReader keeperInput(data, size);
        CheckKeeper(keeperInput);
    }
    GlyphMeasurer measurer;

    std::u16string name;
    const int length = in.Range(0, 60);
    for (int k = 0; k < length; ++k)
        name += in.Unit();
    model::NickDesign design(measurer, name);
    model::LookEditor editor(design, {});
    const auto setStyles = [&design](model::StyleSet styles) {
        for (const auto& [letter, style] : testing_support::StyleLetters)
            design.SetStyle(style, styles.Has(style));
    };
    setStyles(in.Flags());
    Check(design, name);

    while (!in.Empty()) {
        switch (in.Byte() % 9) {
        case 0:
            design.PaintSegment(in.Range(1, 5), in.Range(1, 5), in.Color());
            break;
        case 1: {
            const int stopCount = in.Range(2, 5);
            const int runLength = in.Range(0, 4);
            design.PaintGradientStop(stopCount, runLength,
                                     {in.Range(1, 5), in.Color(), in.Color(), in.Color()});
            break;
        }
        case 2:
            design.PaintSymbol(in.Range(-9, 99), in.Color());
            break;
        case 3:
            design.PaintRandomColors();
            break;
        case 4:
            design.Reset();
            break;
        case 5:
            setStyles(in.Flags());
            break;
        case 6:
            design.ApplyLook(AnyLook(in), in.Byte() % 2 == 0);
            break;
        case 7:
            EditLook(in, editor);
            break;
        default:
            EditName(in, name);
            design.SetText(name);
            break;
        }
        Check(design, name);
    }
    return 0;
}
