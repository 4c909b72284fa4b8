// What the designer's page may call: the nickname's document with its history, and the model's tables.
// The page draws and wires; every rule of the design stays in the model, reached through here.
#include "model/code_loader.h"
#include "model/design_link.h"
#include "model/designer_view_model.h"
#include "model/look_text.h"
#include "model/looks.h"
#include "model/name_limit.h"
#include "model/nick_design.h"
#include "model/paint_order.h"
#include "model/picture_name.h"
#include "model/special_symbols.h"
#include "model/style_codes.h"
#include "page_looks_storage.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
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

std::u16string ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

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

// What a page holds: the view model of the nickname's document on the page's clock, marshalled. Each call
// that may change something says what changed since the call began (a ChangeSeen), so that the page
// draws only what it must; shown() says what shows.
// LookEditor: only the look editor's chosen stop; MyLooks: my looks and the note.
enum class ChangeSeen { None, Design, Preview, Messages, LookEditor, MyLooks };

val utf16Array(const std::vector<std::u16string>& strings) {
    val array = val::array();
    for (const std::u16string& string : strings)
        array.call<void>("push", string);
    return array;
}

class PageDesign {
public:
    PageDesign(val measure, const std::u16string& text)
        : m_measurer(std::move(measure)),
          m_view(m_measurer, text, [] { return static_cast<std::int64_t>(emscripten_get_now()); }) {
        m_view.AddListener([this](model::DesignerViewModel::Change change) { Heard(change); });
    }

    // {text, styles (bit k: the style of value k), code, codeLength, overLimit, sign, signDetail,
    // signNumber, fitShown, fitEnabled, hardToRead (how many letters), hardToReadRuns, fittingLooks
    // (bit k: look k), note ([{phrase, arguments}]), canUndo, canRedo, lookEditor ({stops: [{color,
    // position}], blend, chosen, canAddStop, canRemoveStop}), myLooks ([{id, name, blend, stops, fits}]),
    // myLooksNumber (another number: other looks, or the same looks changed), myLooksFull, editedMyLook,
    // editedMyLookChanged, myLookFitsPending, noteOffer}
    val shown() const {
        const model::DesignerShown& shown = m_view.Shown();
        unsigned styles = 0;
        for (std::size_t k = 0; k < model::StyleCount; ++k)
            if (shown.styles.Has(static_cast<model::Style>(k)))
                styles |= 1u << k;
        val note = val::array();
        for (const model::NotePart& part : shown.note) {
            val entry = val::object();
            entry.set("phrase", part.phrase);
            entry.set("arguments", utf16Array(part.arguments));
            note.call<void>("push", entry);
        }
        val value = val::object();
        value.set("text", shown.text);
        value.set("styles", styles);
        value.set("code", shown.code);
        value.set("codeLength", static_cast<int>(shown.codeLength));
        value.set("overLimit", shown.overLimit);
        value.set("sign", shown.sign);
        value.set("signDetail", shown.signDetail);
        value.set("signNumber", shown.signNumber);
        value.set("fitShown", shown.fit.shown);
        value.set("fitEnabled", shown.fit.enabled);
        value.set("hardToRead", static_cast<int>(shown.hardToRead.size()));
        value.set("hardToReadRuns", utf16Array(shown.hardToReadRuns));
        value.set("fittingLooks", shown.fittingLooks);
        value.set("note", note);
        value.set("canUndo", shown.canUndo);
        value.set("canRedo", shown.canRedo);
        value.set("lookEditor", lookEditorShown(shown.lookEditor));
        value.set("myLooks", myLooksShown(shown.myLooks));
        value.set("myLooksNumber", m_myLooksNumber);
        value.set("myLooksFull", shown.myLooksFull);
        value.set("editedMyLook", shown.editedMyLook);
        value.set("editedMyLookChanged", shown.editedMyLookChanged);
        value.set("myLookFitsPending", shown.myLookFitsPending);
        value.set("noteOffer", shown.noteOffer);
        return value;
    }
    int length() const { return m_view.Design().Length(); }

    // The colours of the look being edited across a bar of width pixels, 0x00BBGGRR each.
    val sampleLook(int width) const {
        const std::vector<model::Color> colors = model::SampleLook(m_view.Shown().lookEditor.look, width);
        return val(emscripten::typed_memory_view(colors.size(), colors.data())).call<val>("slice");
    }

    // The shadows that show, then the glyphs that show, each in the order they are painted, bottom
    // first, packed (see PackedLabels): {shadows, glyphs}.
    val labels() const {
        PackedLabels shadows, glyphs;
        for (const model::LabelRecord& shadow : layout().ShadowLabels())
            shadows.Add(shadow);
        for (int slot : model::DisplayPaintOrder())
            glyphs.Add(layout().DisplayLabels()[static_cast<std::size_t>(slot - 1)]);
        val labels = val::object();
        labels.set("shadows", shadows.ToJs());
        labels.set("glyphs", glyphs.ToJs());
        return labels;
    }
    // The left of the frame round symbol number i; null for a number that names no slot.
    val frameLeft(int number) const {
        const std::optional<int> left = layout().FrameLeft(number);
        return left ? val(*left) : val::null();
    }

    ChangeSeen setText(const std::u16string& text, model::EditKind kind) {
        return change([&] { edit().SetText(text, kind); });
    }
    ChangeSeen setStyle(model::Style style, bool on) {
        return change([&] { edit().SetStyle(style, on); });
    }
    ChangeSeen paintSegment(int segmentCount, int k, model::Color color) {
        return change([&] { edit().PaintSegment(segmentCount, k, color); });
    }
    ChangeSeen paintGradientStop(int stopCount, int runLength, int k, model::Color previous,
                                 model::Color picked, model::Color next) {
        return change([&] { edit().PaintGradientStop(stopCount, runLength, {k, previous, picked, next}); });
    }
    ChangeSeen paintSymbol(int number, model::Color color) {
        return change([&] { edit().PaintSymbol(number, color); });
    }
    ChangeSeen paintRandomColors() {
        return change([&] { edit().PaintRandomColors(); });
    }
    ChangeSeen reset() {
        return change([&] { edit().Reset(); });
    }
    ChangeSeen applyLook(int look, bool fitted) {
        return change([&] { m_view.ApplyLook(readyMade(look), fitted); });
    }

    // My looks, kept in the page's store (see PageLooksStorage), which is read at once.
    ChangeSeen keepLooksIn(val store) {
        m_storage = std::make_unique<PageLooksStorage>(std::move(store));
        // A hundred looks of mine take longer to tick than the rest of a keystroke: decided after it
        // shows, for the tiles in sight (see decideMyLookFits).
        m_view.DeferMyLookFits(true);
        return change([&] { m_view.KeepLooksIn(*m_storage, randomNumber); });
    }
    ChangeSeen decideMyLookFits(int first, int count) {
        return change([&] {
            m_view.DecideMyLookFits(static_cast<std::size_t>(std::max(first, 0)),
                                    static_cast<std::size_t>(std::max(count, 0)));
        });
    }
    ChangeSeen reloadMyLooks() {
        return change([&] { m_view.ReloadMyLooks(); });
    }
    ChangeSeen applyMyLook(const std::string& id, bool fitted) {
        return change([&] { m_view.ApplyMyLook(id, fitted); });
    }
    ChangeSeen editMyLook(const std::string& id) {
        return change([&] { m_view.EditMyLook(id); });
    }
    // The look editor's look saved under the name.
    ChangeSeen saveAsMyLook(const std::u16string& name) {
        return change([&] { m_view.SaveAsMyLook(name); });
    }
    // A ready-made look saved under the name.
    ChangeSeen saveReadyLookAsMine(int look, const std::u16string& name) {
        return change([&] { m_view.SaveAsMyLook(name, readyMade(look)); });
    }
    ChangeSeen saveEditedMyLook() {
        return change([&] { m_view.SaveEditedMyLook(); });
    }
    ChangeSeen renameMyLook(const std::string& id, const std::u16string& name) {
        return change([&] { m_view.RenameMyLook(id, name); });
    }
    ChangeSeen deleteMyLook(const std::string& id) {
        return change([&] { m_view.DeleteMyLook(id); });
    }
    ChangeSeen bringBackLook() {
        return change([&] { m_view.BringBackLook(); });
    }
    ChangeSeen saveLinkedLook() {
        return change([&] { m_view.SaveLinkedLook(); });
    }
    std::string exportMyLooks() const { return m_view.ExportMyLooks(); }
    ChangeSeen importLooks(const std::string& file) {
        return change([&] { m_view.ImportLooks(file); });
    }
    // The fragment of a look's link: a ready-made look's under its name in the page's language, or one
    // of my looks' (empty: no such look).
    std::u16string readyLookLinkFragment(int look, const std::u16string& name) const {
        model::LookDesign design = readyMade(look);
        design.name = name;
        return ascii(model::LookLinkFragment(design));
    }
    std::u16string myLookLinkFragment(const std::string& id) const {
        for (const model::MyLookShown& mine : m_view.Shown().myLooks)
            if (mine.id == id)
                return ascii(model::LookLinkFragment(mine.look));
        return {};
    }
    // The look editor: gradientStops are the colours the gradient panel shows.
    ChangeSeen openLookEditor(val gradientStops) {
        std::vector<model::Color> colors;
        const int count = gradientStops["length"].as<int>();
        for (int k = 0; k < count; ++k)
            colors.push_back(gradientStops[k].as<model::Color>());
        return change([&] { looks().Open(colors); });
    }
    ChangeSeen chooseStop(int index) {
        return change([&] { looks().Choose(index); });
    }
    ChangeSeen addStopAt(double position) {
        return change([&] { looks().AddStopAt(position); });
    }
    ChangeSeen addStopInWidestGap() {
        return change([&] { looks().AddStopInWidestGap(); });
    }
    ChangeSeen removeChosenStop() {
        return change([&] { looks().RemoveChosen(); });
    }
    ChangeSeen recolorChosenStop(model::Color color) {
        return change([&] { looks().RecolorChosen(color); });
    }
    ChangeSeen setBlend(model::Blend blend) {
        return change([&] { looks().SetBlend(blend); });
    }
    ChangeSeen stepChosenStop(model::LookEditor::Step step) {
        return change([&] { looks().StepChosen(step); });
    }
    ChangeSeen beginStopDrag(int index) {
        return change([&] { looks().BeginDrag(index); });
    }
    ChangeSeen dragStopTo(double position) {
        return change([&] { looks().DragTo(position); });
    }
    ChangeSeen endStopDrag() {
        return change([&] { looks().EndDrag(); });
    }
    // The fonts measured the text differently (one arrived late): the preview follows, no step.
    ChangeSeen remeasure() {
        return change([&] { edit().Remeasure(); });
    }
    ChangeSeen fit() {
        return change([&] { m_view.Fit(); });
    }
    ChangeSeen brighten() {
        return change([&] { m_view.Brighten(); });
    }
    ChangeSeen load(const std::u16string& codeOrLink, model::LoadSource source) {
        return change([&] { m_view.Load(codeOrLink, source); });
    }
    ChangeSeen undo() {
        return change([&] { m_view.Undo(); });
    }
    ChangeSeen redo() {
        return change([&] { m_view.Redo(); });
    }
    ChangeSeen showSign(model::Sign sign, const std::u16string& detail) {
        return change([&] { m_view.ShowSign(sign, detail); });
    }
    ChangeSeen endSign() {
        return change([&] { m_view.EndSign(); });
    }
    // phrase: a NotePhrase; arguments: its texts.
    ChangeSeen showNote(model::NotePhrase phrase, val arguments) {
        std::vector<std::u16string> texts;
        const int count = arguments["length"].as<int>();
        for (int k = 0; k < count; ++k)
            texts.push_back(arguments[k].as<std::u16string>());
        return change([&] { m_view.ShowNote({{phrase, std::move(texts)}}); });
    }

private:
    const model::NickLayout& layout() const { return m_view.Design().Layout(); }
    model::NickDesign& edit() { return m_view.Edit(); }
    model::LookEditor& looks() { return m_view.LookEditing(); }
    static const model::LookDesign& readyMade(int look) {
        return model::Looks()[static_cast<std::size_t>(look)].design;
    }

    static val stopsOf(const model::LookDesign& look) {
        val stops = val::array();
        for (const model::LookStop& stop : look.stops) {
            val entry = val::object();
            entry.set("color", stop.color);
            entry.set("position", stop.position);
            stops.call<void>("push", entry);
        }
        return stops;
    }

    // My looks as the page last had them, marshalled again only when they changed, and only the fits
    // that changed (a keystroke may change them) marked afresh: a keystroke stays fast with a hundred.
    val myLooksShown(const std::vector<model::MyLookShown>& looks) const {
        bool same = !m_myLooksJs.isUndefined() && looks.size() == m_myLooks.size();
        for (std::size_t k = 0; same && k < looks.size(); ++k)
            same = looks[k].id == m_myLooks[k].id && looks[k].look == m_myLooks[k].look;
        if (!same) {
            m_myLooksJs = val::array();
            for (const model::MyLookShown& mine : looks) {
                val entry = val::object();
                entry.set("id", mine.id);
                entry.set("name", mine.look.name);
                entry.set("blend", mine.look.blend);
                entry.set("stops", stopsOf(mine.look));
                entry.set("fits", mine.fits);
                m_myLooksJs.call<void>("push", entry);
            }
            m_myLooks = looks;
            ++m_myLooksNumber;
        }
        for (std::size_t k = 0; k < looks.size(); ++k)
            if (looks[k].fits != m_myLooks[k].fits) {
                m_myLooksJs[k].set("fits", looks[k].fits);
                m_myLooks[k].fits = looks[k].fits;
            }
        return m_myLooksJs;
    }

    static val lookEditorShown(const model::LookEditorShown& shown) {
        val editor = val::object();
        editor.set("stops", stopsOf(shown.look));
        editor.set("blend", shown.look.blend);
        editor.set("chosen", shown.chosen);
        editor.set("canAddStop", shown.canAddStop);
        editor.set("canRemoveStop", shown.canRemoveStop);
        return editor;
    }

    void Heard(model::DesignerViewModel::Change change) {
        // The design's change covers the others; what the line says covers the preview's; the look
        // editor's or my looks' and another's together are the design's, as the view model tells them.
        using Change = model::DesignerViewModel::Change;
        const ChangeSeen seen = change == Change::Design       ? ChangeSeen::Design
                                : change == Change::LookEditor ? ChangeSeen::LookEditor
                                : change == Change::MyLooks    ? ChangeSeen::MyLooks
                                : change == Change::Preview    ? ChangeSeen::Preview
                                                               : ChangeSeen::Messages;
        const auto alone = [](ChangeSeen kind) {
            return kind == ChangeSeen::LookEditor || kind == ChangeSeen::MyLooks;
        };
        if (m_seen == ChangeSeen::None || seen == ChangeSeen::Design)
            m_seen = seen;
        else if (alone(seen) || alone(m_seen))
            m_seen = seen == m_seen ? seen : ChangeSeen::Design;
        else if (seen == ChangeSeen::Messages && m_seen == ChangeSeen::Preview)
            m_seen = seen;
    }
    template <typename Edit> ChangeSeen change(Edit edit) {
        m_seen = ChangeSeen::None;
        edit();
        return m_seen;
    }

    PageMeasurer m_measurer;
    std::unique_ptr<PageLooksStorage> m_storage; // before the view model, whose keeper it outlives
    model::DesignerViewModel m_view;
    ChangeSeen m_seen = ChangeSeen::None;
    mutable std::vector<model::MyLookShown> m_myLooks;
    mutable val m_myLooksJs = val::undefined();
    mutable unsigned m_myLooksNumber = 0;
};

// {name: the look's English name, colors: its stops}
val looks() {
    static const char* const names[] = {"Rainbow", "Sunset", "Ocean",  "Fire", "Ice",
                                        "Toxic",   "Gold",   "Pastel", "Neon", "Mono"};
    val all = val::array();
    for (const model::Look& look : model::Looks()) {
        val colors = val::array();
        for (const model::LookStop& stop : look.design.stops)
            colors.call<void>("push", stop.color);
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

// A look's name by the model's rule: 1 to 40 characters, none a control character.
bool isLookName(const std::u16string& name) {
    return model::IsLookName(name);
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
    enum_<ChangeSeen>("Change")
        .value("None", ChangeSeen::None)
        .value("Design", ChangeSeen::Design)
        .value("Preview", ChangeSeen::Preview)
        .value("Messages", ChangeSeen::Messages)
        .value("LookEditor", ChangeSeen::LookEditor)
        .value("MyLooks", ChangeSeen::MyLooks);
    enum_<model::Blend>("Blend")
        .value("Classic", model::Blend::Classic)
        .value("Oklab", model::Blend::Oklab)
        .value("Oklch", model::Blend::Oklch)
        .value("OklchLong", model::Blend::OklchLong);
    using Step = model::LookEditor::Step;
    enum_<Step>("LookStep")
        .value("Back", Step::Back)
        .value("Forward", Step::Forward)
        .value("LongBack", Step::LongBack)
        .value("LongForward", Step::LongForward)
        .value("ToStart", Step::ToStart)
        .value("ToEnd", Step::ToEnd);
    enum_<model::LoadSource>("LoadSource")
        .value("Clipboard", model::LoadSource::Clipboard)
        .value("CommandLine", model::LoadSource::CommandLine)
        .value("PastedText", model::LoadSource::PastedText);
    enum_<model::Sign>("Sign")
        .value("None", model::Sign::None)
        .value("Fitted", model::Sign::Fitted)
        .value("Brightened", model::Sign::Brightened)
        .value("CodeCopied", model::Sign::CodeCopied)
        .value("LinkCopied", model::Sign::LinkCopied)
        .value("PictureCopied", model::Sign::PictureCopied)
        .value("PictureSaved", model::Sign::PictureSaved);
    enum_<model::NotePhrase>("NotePhrase")
        .value("StyleAfterFirstSymbol", model::NotePhrase::StyleAfterFirstSymbol)
        .value("Capitals", model::NotePhrase::Capitals)
        .value("LinkTarget", model::NotePhrase::LinkTarget)
        .value("UnclosedLinkTarget", model::NotePhrase::UnclosedLinkTarget)
        .value("UnknownCode", model::NotePhrase::UnknownCode)
        .value("ShortColor", model::NotePhrase::ShortColor)
        .value("TooLong", model::NotePhrase::TooLong)
        .value("ExtraLines", model::NotePhrase::ExtraLines)
        .value("ControlCharacters", model::NotePhrase::ControlCharacters)
        .value("NoCodeOnClipboard", model::NotePhrase::NoCodeOnClipboard)
        .value("NoCodeOnCommandLine", model::NotePhrase::NoCodeOnCommandLine)
        .value("NoCodeInText", model::NotePhrase::NoCodeInText)
        .value("LinkWithoutCode", model::NotePhrase::LinkWithoutCode)
        .value("CodePastedAsText", model::NotePhrase::CodePastedAsText)
        .value("NameFull", model::NotePhrase::NameFull)
        .value("SaveFailed", model::NotePhrase::SaveFailed)
        .value("CopyFailed", model::NotePhrase::CopyFailed)
        .value("LookDeleted", model::NotePhrase::LookDeleted)
        .value("LookFromLink", model::NotePhrase::LookFromLink)
        .value("LinkHoldsNoLook", model::NotePhrase::LinkHoldsNoLook)
        .value("LooksSetAside", model::NotePhrase::LooksSetAside)
        .value("LooksNotSaved", model::NotePhrase::LooksNotSaved)
        .value("LooksFull", model::NotePhrase::LooksFull)
        .value("LooksCouldNotSetAside", model::NotePhrase::LooksCouldNotSetAside)
        .value("LooksImported", model::NotePhrase::LooksImported)
        .value("ImportTooBig", model::NotePhrase::ImportTooBig)
        .value("ImportNotLooksFile", model::NotePhrase::ImportNotLooksFile)
        .value("ImportNewerFormat", model::NotePhrase::ImportNewerFormat)
        .value("ImportBadLook", model::NotePhrase::ImportBadLook)
        .value("ExportFailed", model::NotePhrase::ExportFailed);
    enum_<model::NoteOffer>("NoteOffer")
        .value("None", model::NoteOffer::None)
        .value("BringBackLook", model::NoteOffer::BringBackLook)
        .value("SaveLinkedLook", model::NoteOffer::SaveLinkedLook);

    class_<PageDesign>("Design")
        .constructor<val, const std::u16string&>()
        .function("shown", &PageDesign::shown)
        .function("length", &PageDesign::length)
        .function("sampleLook", &PageDesign::sampleLook)
        .function("labels", &PageDesign::labels)
        .function("frameLeft", &PageDesign::frameLeft)
        .function("setText", &PageDesign::setText)
        .function("setStyle", &PageDesign::setStyle)
        .function("paintSegment", &PageDesign::paintSegment)
        .function("paintGradientStop", &PageDesign::paintGradientStop)
        .function("paintSymbol", &PageDesign::paintSymbol)
        .function("paintRandomColors", &PageDesign::paintRandomColors)
        .function("reset", &PageDesign::reset)
        .function("applyLook", &PageDesign::applyLook)
        .function("openLookEditor", &PageDesign::openLookEditor)
        .function("chooseStop", &PageDesign::chooseStop)
        .function("addStopAt", &PageDesign::addStopAt)
        .function("addStopInWidestGap", &PageDesign::addStopInWidestGap)
        .function("removeChosenStop", &PageDesign::removeChosenStop)
        .function("recolorChosenStop", &PageDesign::recolorChosenStop)
        .function("setBlend", &PageDesign::setBlend)
        .function("stepChosenStop", &PageDesign::stepChosenStop)
        .function("beginStopDrag", &PageDesign::beginStopDrag)
        .function("dragStopTo", &PageDesign::dragStopTo)
        .function("endStopDrag", &PageDesign::endStopDrag)
        .function("remeasure", &PageDesign::remeasure)
        .function("fit", &PageDesign::fit)
        .function("brighten", &PageDesign::brighten)
        .function("load", &PageDesign::load)
        .function("undo", &PageDesign::undo)
        .function("redo", &PageDesign::redo)
        .function("showSign", &PageDesign::showSign)
        .function("endSign", &PageDesign::endSign)
        .function("showNote", &PageDesign::showNote)
        .function("keepLooksIn", &PageDesign::keepLooksIn)
        .function("reloadMyLooks", &PageDesign::reloadMyLooks)
        .function("applyMyLook", &PageDesign::applyMyLook)
        .function("editMyLook", &PageDesign::editMyLook)
        .function("saveAsMyLook", &PageDesign::saveAsMyLook)
        .function("saveReadyLookAsMine", &PageDesign::saveReadyLookAsMine)
        .function("saveEditedMyLook", &PageDesign::saveEditedMyLook)
        .function("decideMyLookFits", &PageDesign::decideMyLookFits)
        .function("renameMyLook", &PageDesign::renameMyLook)
        .function("deleteMyLook", &PageDesign::deleteMyLook)
        .function("bringBackLook", &PageDesign::bringBackLook)
        .function("saveLinkedLook", &PageDesign::saveLinkedLook)
        .function("exportMyLooks", &PageDesign::exportMyLooks)
        .function("importLooks", &PageDesign::importLooks)
        .function("readyLookLinkFragment", &PageDesign::readyLookLinkFragment)
        .function("myLookLinkFragment", &PageDesign::myLookLinkFragment);

    function("looks", &looks);
    function("specialSymbolLines", &specialSymbolLines);
    function("holdNameEdit", &holdNameEdit);
    function("linkFragment", &linkFragmentOf);
    function("looksLikeNickCode", &looksLikeNickCode);
    function("pictureFileName", &pictureFileName);
    function("isLookName", &isLookName);
    function("styleCode", &styleCode);
    function("colorCode", &model::ColorCode);

    constant("codeLimit", static_cast<int>(model::CodeLimit));
    constant("maxLookNameLength", static_cast<int>(model::MaxLookNameLength));
    constant("maxLooksFileBytes", static_cast<int>(model::MaxLooksFileBytes));
    constant("signShownMs", model::SignShownMs);
    constant("maxSymbols", model::MaxSymbols);
    constant("previewTop", model::PreviewTop);
    constant("previewFontPixelSize", model::PreviewFontPixelSize);
    constant("defaultColor", model::DefaultSymbolColor);
    constant("startNickname", std::u16string(model::StartNickname));
    constant("englishStartNickname", std::u16string(model::EnglishStartNickname));
}
