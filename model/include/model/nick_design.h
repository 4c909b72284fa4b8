// The nickname being designed, as one document: its text, the colour of each of its 45 slots and its
// styles. Every edit is a method; the preview's layout and the nickname code follow each edit, and the
// listeners hear of it once.
#pragma once

#include "model/code_loader.h"
#include "model/edit_kind.h"
#include "model/fills.h"
#include "model/look_design.h"
#include "model/nick_code.h"
#include "model/nick_layout.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The nickname the name field holds at start (11 UTF-16 units), and the English interface's, decorated
// in the same way (12 units); both are their own code.
inline constexpr std::u16string_view StartNickname = u"Ввȩдитȩ ηик";
inline constexpr std::u16string_view EnglishStartNickname = u"Ȩηtȩr α ηick";

// What an edit changes, and so what undoing it puts back: the nickname, and the look last applied or
// edited, so that the look editor goes back and forth with the colours it painted.
struct NickSnapshot {
    std::u16string text;
    ColorArray colors{};
    StyleSet styles;
    std::optional<LookDesign> look;

    bool operator==(const NickSnapshot& other) const {
        return text == other.text && colors == other.colors && styles == other.styles && look == other.look;
    }
    bool operator!=(const NickSnapshot& other) const { return !(*this == other); }
};

class NickDesign {
public:
    using Listener = std::function<void(const DesignChange&)>;

    // Every slot in the default colour, no style.
    NickDesign(const TextMeasurer& measurer, std::u16string_view text);

    // Called after every edit that changed the design or its preview, once, the layout and the code
    // already following it, with the kind of edit it was and whether the design changed or only the
    // preview.
    void AddListener(Listener listener);

    const std::u16string& Text() const { return m_text; }
    // Symbol number i is 1..45.
    Color ColorOf(int i) const { return m_colors[static_cast<std::size_t>(i - 1)]; }
    StyleSet Styles() const { return m_styles; }
    int Length() const { return static_cast<int>(m_text.size()); }
    const NickLayout& Layout() const { return m_layout; }
    // The nickname code: the style codes, then each symbol with a colour code where a colour run opens.
    const std::u16string& Code() const { return m_code; }
    // Whether the code is longer than the game takes.
    bool OverLimit() const { return !WithinLimit(m_code.size()); }
    // Whether some colouring gives a code within the limit: the text and styles alone are not over it.
    bool CanFit() const;
    // The numbers of the symbols that are hard to read on the game's panel (see HardToReadSymbols), and
    // those symbols in the runs they stand in (see HardToReadRuns).
    std::vector<int> HardToRead() const;
    std::vector<std::u16string> HardToReadRuns() const;
    NickSnapshot Snapshot() const;

    // The text, held to 45 UTF-16 units and never cut between the halves of a pair. Nothing happens
    // when the text stays as it is. The name field says what made the change.
    void SetText(std::u16string_view text, EditKind kind = EditKind::Other);
    void SetStyle(Style style, bool on);
    // Segment k (1..segmentCount) of a solid fill in that many segments takes the colour.
    void PaintSegment(int segmentCount, int k, Color color);
    // The segments beside a gradient stop of stopCount take their colours, in runs of runLength symbols
    // that share one colour (0: no runs).
    void PaintGradientStop(int stopCount, int runLength, const GradientStop& stop);
    // A number outside 1..45 names no symbol: nothing is coloured.
    void PaintSymbol(int number, Color color);
    // Every slot a colour from a fixed sequence, which goes on from one press to the next.
    void PaintRandomColors();
    // No style, no look, and every slot in the default colour and font again.
    void Reset();
    // Takes the nickname a code describes, an edit of the kind Load; a code without one (no text)
    // changes nothing and tells no one.
    LoadedNick LoadCode(std::u16string_view code);
    // Takes the nickname a code describes, or the one in a link's address (see CodeFromLink), as
    // LoadCode does, but a link's code without a symbol opens an empty name (an emptied name's link
    // holds "$g"); says which it was, or why nothing was loaded.
    LoadOutcome LoadCodeOrLink(std::u16string_view text);
    // The closest colouring whose code fits the limit; nothing when none can.
    void Fit();
    // The nearest colours that read well on the panel for the symbols that are hard to read there (see
    // BrightenedColors); nothing when all of them read well.
    void Brighten();
    // The whole nickname in the look (see PaintLook), which becomes the look last applied; fitted, then
    // also the closest colouring within the limit, as Fit gives it, in the same one edit.
    void ApplyLook(const LookDesign& look, bool fitted);
    // The look edited: it becomes the look last applied, and the nickname is painted in it unless asked
    // not to (a stop added where the look already has its colour changes nothing to see), as an edit of
    // that kind.
    enum class Painting { Paint, KeepColors };
    void EditLook(const LookDesign& look, EditKind kind, Painting painting = Painting::Paint);
    // The look last applied or edited; none at start, after a reset, and in a loaded nickname.
    const std::optional<LookDesign>& CurrentLook() const { return m_look; }
    // Whether the nickname in the look, as it stands, has a code within the limit.
    bool LookFits(const LookDesign& look) const;
    // Measures every slot again, for fonts that measure otherwise than when the design was laid out (a
    // page's fonts may arrive late); the listeners hear of it only when the preview changed.
    void Remeasure();
    // Puts a snapshot back (the history's undo and redo), an edit of the kind Restore.
    void Restore(const NickSnapshot& snapshot);

private:
    // Makes the edit, then the layout and the code follow it and the listeners hear of it.
    template <typename EditFunction> void Edit(EditFunction edit, EditKind kind = EditKind::Other);
    // The loaded text, its colours (the default beyond it) and styles, as an edit of the kind Load.
    void Take(const LoadedNick& loaded);
    // The snapshot's text, colours and styles, as an edit of that kind.
    void Put(const NickSnapshot& snapshot, EditKind kind);
    // The closest colours to these whose code fits the limit, as FitColoring finds them; these as they
    // are when none can.
    ColorArray Fitted(const ColorArray& colors) const;

    std::u16string m_text;
    ColorArray m_colors;
    StyleSet m_styles;
    std::optional<LookDesign> m_look;
    NickLayout m_layout;
    std::u16string m_code;
    RandomColorGenerator m_random;
    std::vector<Listener> m_listeners;
};

} // namespace model
