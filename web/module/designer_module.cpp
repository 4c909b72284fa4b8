// What the designer's page may call: the nickname's document with its history, and the model's tables.
// The page draws and wires; every rule of the design stays in the model, reached through here.
#include "model/code_loader.h"
#include "model/design_link.h"
#include "model/edit_history.h"
#include "model/looks.h"
#include "model/name_limit.h"
#include "model/nick_design.h"
#include "model/paint_order.h"
#include "model/picture_name.h"
#include "model/special_symbols.h"
#include "model/style_codes.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// Measures text with the page's own fonts: the page's function takes the text, the face, bold, italic
// and underline, and gives the width in whole pixels.
class PageMeasurer : public model::TextMeasurer {
public:
    explicit PageMeasurer(val measure) : m_measure(std::move(measure)) {}

    int TextWidth(std::u16string_view text, const model::FontSpec& font) const override {
        return m_measure(std::u16string(text), font.face, font.bold, font.italic, font.underline).as<int>();
    }

private:
    val m_measure;
};

// The labels that show, bottom first, packed for a page that paints them at every keystroke: LabelFields
// numbers each in numbers, and the captions one after the other in captions (each as long as its
// captionLength says). One call and two arrays cost far less than an object a label.
enum LabelField { Left, Top, Width, Face, Bold, Italic, Underline, Color, CaptionLength, LabelFields };

class PackedLabels {
public:
    void Add(const model::LabelRecord& label) {
        if (!label.visible)
            return;
        const std::int32_t fields[LabelFields] = {label.left,
                                                  label.top,
                                                  label.width,
                                                  static_cast<std::int32_t>(label.font.face),
                                                  label.font.bold,
                                                  label.font.italic,
                                                  label.font.underline,
                                                  static_cast<std::int32_t>(label.color),
                                                  static_cast<std::int32_t>(label.caption.size())};
        m_numbers.insert(m_numbers.end(), std::begin(fields), std::end(fields));
        m_captions += label.caption;
    }
    // Copies out of the module's memory, which may move with the next call.
    val ToJs() const {
        val packed = val::object();
        packed.set("numbers",
                   val(emscripten::typed_memory_view(m_numbers.size(), m_numbers.data())).call<val>("slice"));
        packed.set("captions", m_captions);
        return packed;
    }

private:
    std::vector<std::int32_t> m_numbers;
    std::u16string m_captions;
};

// The design a page edits: the document, its history on the page's clock, and whether the last call
// changed anything (so the page draws only then).
class PageDesign {
public:
    PageDesign(val measure, const std::u16string& text)
        : m_measurer(std::move(measure)), m_design(m_measurer, text),
          m_history(m_design, [] { return static_cast<std::int64_t>(emscripten_get_now()); }) {
        m_design.AddListener([this](const model::DesignChange&) { m_changed = true; });
    }

    std::u16string text() const { return m_design.Text(); }
    std::u16string code() const { return m_design.Code(); }
    int length() const { return m_design.Length(); }
    bool overLimit() const { return m_design.OverLimit(); }
    bool canFit() const { return m_design.CanFit(); }
    // Bit k says whether the style of value k is set.
    unsigned styles() const {
        unsigned styles = 0;
        for (std::size_t k = 0; k < model::StyleCount; ++k)
            if (m_design.Styles().Has(static_cast<model::Style>(k)))
                styles |= 1u << k;
        return styles;
    }
    model::Color colorOf(int number) const { return m_design.ColorOf(number); }
    // Bit k says whether look k, applied as the nickname stands, has a code within the limit.
    unsigned fittingLooks() const {
        unsigned fitting = 0;
        const std::vector<model::Look>& looks = model::Looks();
        for (std::size_t k = 0; k < looks.size(); ++k)
            if (m_design.LookFits(looks[k]))
                fitting |= 1u << k;
        return fitting;
    }

    // {letters: how many are hard to read on the game's panel, runs: those letters in the runs they stand
    // in, in the nickname's order}
    val hardToRead() const {
        val runs = val::array();
        for (const std::u16string& run : m_design.HardToReadRuns())
            runs.call<void>("push", run);
        val hard = val::object();
        hard.set("letters", static_cast<int>(m_design.HardToRead().size()));
        hard.set("runs", runs);
        return hard;
    }

    // The shadows that show, then the glyphs that show, each in the order they are painted, bottom
    // first, packed (see PackedLabels): {shadows, glyphs}.
    val labels() const {
        PackedLabels shadows, glyphs;
        for (const model::LabelRecord& shadow : m_design.Layout().ShadowLabels())
            shadows.Add(shadow);
        for (int slot : model::DisplayPaintOrder())
            glyphs.Add(m_design.Layout().DisplayLabels()[static_cast<std::size_t>(slot - 1)]);
        val labels = val::object();
        labels.set("shadows", shadows.ToJs());
        labels.set("glyphs", glyphs.ToJs());
        return labels;
    }
    // The left of the frame round symbol number i; null for a number that names no slot.
    val frameLeft(int number) const {
        const std::optional<int> left = m_design.Layout().FrameLeft(number);
        return left ? val(*left) : val::null();
    }

    // Each edit says whether it changed the design.
    bool setText(const std::u16string& text, model::EditKind kind) {
        return change([&] { m_design.SetText(text, kind); });
    }
    bool setStyle(model::Style style, bool on) {
        return change([&] { m_design.SetStyle(style, on); });
    }
    bool paintSegment(int segmentCount, int k, model::Color color) {
        return change([&] { m_design.PaintSegment(segmentCount, k, color); });
    }
    bool paintGradientStop(int stopCount, int runLength, int k, model::Color previous, model::Color picked,
                           model::Color next) {
        return change([&] { m_design.PaintGradientStop(stopCount, runLength, {k, previous, picked, next}); });
    }
    bool paintSymbol(int number, model::Color color) {
        return change([&] { m_design.PaintSymbol(number, color); });
    }
    bool paintRandomColors() {
        return change([&] { m_design.PaintRandomColors(); });
    }
    bool reset() {
        return change([&] { m_design.Reset(); });
    }
    bool fit() {
        return change([&] { m_design.Fit(); });
    }
    bool brighten() {
        return change([&] { m_design.Brighten(); });
    }
    bool applyLook(int look, bool fitted) {
        return change([&] { m_design.ApplyLook(model::Looks()[static_cast<std::size_t>(look)], fitted); });
    }
    // The fonts measured the text differently (one arrived late): the preview follows, no step.
    bool remeasure() {
        return change([&] { m_design.Remeasure(); });
    }
    // {result: a LoadResult, changes: the LoadChanges in the order the note tells them, changed: whether
    // the design changed}
    val load(const std::u16string& codeOrLink) {
        model::LoadOutcome outcome;
        const bool changed = change([&] { outcome = m_design.LoadCodeOrLink(codeOrLink); });
        val changes = val::array();
        for (model::LoadChange loadChange : model::ChangesInNoteOrder(outcome.nick))
            changes.call<void>("push", loadChange);
        val result = val::object();
        result.set("result", outcome.result);
        result.set("changes", changes);
        result.set("changed", changed);
        return result;
    }

    bool canUndo() const { return m_history.CanUndo(); }
    bool canRedo() const { return m_history.CanRedo(); }
    bool undo() {
        return change([&] { m_history.Undo(); });
    }
    bool redo() {
        return change([&] { m_history.Redo(); });
    }

private:
    template <typename Edit> bool change(Edit edit) {
        m_changed = false;
        edit();
        return m_changed;
    }

    PageMeasurer m_measurer;
    model::NickDesign m_design;
    model::EditHistory m_history;
    bool m_changed = false;
};

// {name: the look's English name, colors: its stops}
val looks() {
    static const char* const names[] = {"Rainbow", "Sunset", "Ocean",  "Fire", "Ice",
                                        "Toxic",   "Gold",   "Pastel", "Neon", "Mono"};
    val all = val::array();
    for (const model::Look& look : model::Looks()) {
        val colors = val::array();
        for (model::Color color : look.colors)
            colors.call<void>("push", color);
        val entry = val::object();
        entry.set("name", std::string(names[static_cast<std::size_t>(look.name)]));
        entry.set("colors", colors);
        all.call<void>("push", entry);
    }
    return all;
}

val specialSymbolLines() {
    val lines = val::array();
    for (const std::u16string& line : model::SpecialSymbolLines())
        lines.call<void>("push", line);
    return lines;
}

// {text, cursor} of what the name holds after an edit took it from before to after, or null when the
// name is full and takes nothing of what was added.
val holdNameEdit(const std::u16string& before, const std::u16string& after, int cursor) {
    const std::optional<model::LimitedEdit> held =
        model::HoldNameEdit(before, after, static_cast<std::size_t>(cursor));
    if (!held)
        return val::null();
    val edit = val::object();
    edit.set("text", held->text);
    edit.set("cursor", static_cast<int>(held->cursor));
    return edit;
}

std::u16string linkFragmentOf(const std::u16string& code) {
    const std::string fragment = model::LinkFragment(code);
    return {fragment.begin(), fragment.end()}; // percent-encoded: ASCII alone
}

bool looksLikeNickCode(const std::u16string& text) {
    return model::LooksLikeNickCode(text);
}

std::u16string pictureFileName(const std::u16string& nickname) {
    return model::PictureFileName(nickname);
}

// The code a style box writes, "$" and its letter.
std::u16string styleCode(model::Style style) {
    return {u'$', model::StyleCodeOf(style).letter};
}

} // namespace

EMSCRIPTEN_BINDINGS(zentik_designer) {
    using emscripten::class_;
    using emscripten::constant;
    using emscripten::enum_;
    using emscripten::function;

    enum_<model::FontFace>("FontFace")
        .value("ArialUnicodeMS", model::FontFace::ArialUnicodeMS)
        .value("ArialNarrow", model::FontFace::ArialNarrow)
        .value("LucidaSansUnicode", model::FontFace::LucidaSansUnicode);
    enum_<model::Style>("Style")
        .value("Link", model::Style::Link)
        .value("Transparent", model::Style::Transparent)
        .value("Italic", model::Style::Italic)
        .value("Bold", model::Style::Bold)
        .value("Wide", model::Style::Wide)
        .value("Narrow", model::Style::Narrow);
    enum_<model::EditKind>("EditKind")
        .value("Typing", model::EditKind::Typing)
        .value("Paste", model::EditKind::Paste)
        .value("SymbolInsertion", model::EditKind::SymbolInsertion)
        .value("Other", model::EditKind::Other);
    enum_<model::LoadOutcome::Result>("LoadResult")
        .value("Loaded", model::LoadOutcome::Result::Loaded)
        .value("NoCode", model::LoadOutcome::Result::NoCode)
        .value("LinkWithoutCode", model::LoadOutcome::Result::LinkWithoutCode);
    enum_<model::LoadChange>("LoadChange")
        .value("StyleAfterFirstSymbol", model::LoadChange::StyleAfterFirstSymbol)
        .value("Capitals", model::LoadChange::Capitals)
        .value("LinkTarget", model::LoadChange::LinkTarget)
        .value("UnclosedLinkTarget", model::LoadChange::UnclosedLinkTarget)
        .value("UnknownCode", model::LoadChange::UnknownCode)
        .value("ShortColor", model::LoadChange::ShortColor)
        .value("TooLong", model::LoadChange::TooLong)
        .value("ExtraLines", model::LoadChange::ExtraLines)
        .value("ControlCharacters", model::LoadChange::ControlCharacters);

    class_<PageDesign>("Design")
        .constructor<val, const std::u16string&>()
        .function("text", &PageDesign::text)
        .function("code", &PageDesign::code)
        .function("length", &PageDesign::length)
        .function("overLimit", &PageDesign::overLimit)
        .function("canFit", &PageDesign::canFit)
        .function("styles", &PageDesign::styles)
        .function("colorOf", &PageDesign::colorOf)
        .function("fittingLooks", &PageDesign::fittingLooks)
        .function("hardToRead", &PageDesign::hardToRead)
        .function("labels", &PageDesign::labels)
        .function("frameLeft", &PageDesign::frameLeft)
        .function("setText", &PageDesign::setText)
        .function("setStyle", &PageDesign::setStyle)
        .function("paintSegment", &PageDesign::paintSegment)
        .function("paintGradientStop", &PageDesign::paintGradientStop)
        .function("paintSymbol", &PageDesign::paintSymbol)
        .function("paintRandomColors", &PageDesign::paintRandomColors)
        .function("reset", &PageDesign::reset)
        .function("fit", &PageDesign::fit)
        .function("brighten", &PageDesign::brighten)
        .function("applyLook", &PageDesign::applyLook)
        .function("remeasure", &PageDesign::remeasure)
        .function("load", &PageDesign::load)
        .function("canUndo", &PageDesign::canUndo)
        .function("canRedo", &PageDesign::canRedo)
        .function("undo", &PageDesign::undo)
        .function("redo", &PageDesign::redo);

    function("looks", &looks);
    function("specialSymbolLines", &specialSymbolLines);
    function("holdNameEdit", &holdNameEdit);
    function("linkFragment", &linkFragmentOf);
    function("looksLikeNickCode", &looksLikeNickCode);
    function("pictureFileName", &pictureFileName);
    function("styleCode", &styleCode);
    function("colorCode", &model::ColorCode);

    constant("codeLimit", static_cast<int>(model::CodeLimit));
    constant("maxSymbols", model::MaxSymbols);
    constant("previewTop", model::PreviewTop);
    constant("previewFontPixelSize", model::PreviewFontPixelSize);
    constant("defaultColor", model::DefaultSymbolColor);
    constant("startNickname", std::u16string(model::StartNickname));
    constant("englishStartNickname", std::u16string(model::EnglishStartNickname));
}
