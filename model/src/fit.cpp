#include "model/fit.h"

#include "model/utf16.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace model {
namespace {

// The kinds of colour a run of one colour can take. Kin is the palette's colour whose code is the
// default colour's ("$FB2"): the code writer cannot tell the two apart, so a run of kin never follows
// a run of the default colour or the nickname's head, and never precedes a run of the default colour.
enum Kind { Default, Kin, Other, KindCount };

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Colour codes each run opens with: "$g" for the default colour, "$RGB" for any other.
constexpr std::size_t OpenCost[KindCount] = {2, 4, 4};

// The least error of a run of coloured symbols in each kind, and the other colour that gives it.
struct Run {
    double error[KindCount] = {Infinity, Infinity, Infinity};
    int otherColor = -1; // palette index of the best other colour
};

// The best colouring of the symbols up to a place whose last run is of one kind and whose colour codes
// take one cost, with the way back to the run before it.
struct Step {
    double error = Infinity;
    int from = -1;     // where the run that ends here starts, in coloured symbols
    int fromKind = -1; // the kind of the run before it; KindCount at the head
    int fromCost = -1; // code units of colour codes spent before the run
    int color = -1;    // palette index of the run's colour
};

// What a fitted code may spend on colour codes, and the palette's colours the code writer treats apart.
struct Budget {
    int units = 0;           // code units left for colour codes once the style codes and the text are written
    int headDefaultCost = 0; // what the default colour costs at the head: "$g" or nothing
    int defaultIndex = -1;   // palette index of DefaultSymbolColor
    int kinIndex = -1;       // palette index of the default colour's kin, or -1
};

// The budget for colour codes, or nothing when no colouring fits: the style codes and the text alone
// are over the limit, or the palette lacks the default colour.
std::optional<Budget> BudgetFor(std::u16string_view text, StyleSet styles, std::size_t limit,
                                const Palette& palette) {
    // What every colouring writes: the style codes and the text; and what the default colour costs at
    // the head (the "$g" that keeps a leading bracket out of a link's target, or nothing).
    std::size_t textLength = StyleCodes(styles).size();
    for (char16_t unit : text)
        textLength += unit == u'$' ? 2 : 1;
    Budget budget;
    const std::vector<Color>& paletteColors = palette.Colors();
    for (int c = 0; c < static_cast<int>(paletteColors.size()); ++c) {
        if (paletteColors[c] == DefaultSymbolColor)
            budget.defaultIndex = c;
        else if (ColorCode(paletteColors[c]) == ColorCode(DefaultSymbolColor))
            budget.kinIndex = c;
    }
    const std::size_t plainLength = ShortestCodeLength(text, styles);
    if (plainLength > limit || budget.defaultIndex < 0)
        return std::nullopt;
    budget.units = static_cast<int>(limit - textLength);
    budget.headDefaultCost = static_cast<int>(plainLength - textLength);
    return budget;
}

// The symbols that show a colour of their own, with their colours in OKLab and prefix sums of them.
struct ColoredSymbols {
    std::vector<int> places;     // where each is in the text
    std::vector<Oklab> sum;      // sum[i]: the sum of the first i colours
    std::vector<double> squares; // squares[i]: the sum of their squared lengths

    int Count() const { return static_cast<int>(places.size()); }
};

ColoredSymbols CollectColoredSymbols(std::u16string_view text, const ColorArray& colors) {
    ColoredSymbols symbols;
    const int count = static_cast<int>(text.size());
    for (int k = 0; k < count; ++k)
        if (text[k] != u' ' && !EndsPair(text, static_cast<std::size_t>(k)))
            symbols.places.push_back(k);
    const int n = symbols.Count();
    symbols.sum.resize(static_cast<std::size_t>(n) + 1);
    symbols.squares.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 0; i < n; ++i) {
        const Oklab t = ToOklab(colors[symbols.places[i]]);
        symbols.sum[i + 1] = {symbols.sum[i].L + t.L, symbols.sum[i].a + t.a, symbols.sum[i].b + t.b};
        symbols.squares[i + 1] = symbols.squares[i] + t.L * t.L + t.a * t.a + t.b * t.b;
    }
    return symbols;
}

// The runs' table: the least error of each run of coloured symbols [i, j) in each kind. For a colour x
// it is sum |t|^2 - 2 x . sum t + (j - i) |x|^2, least for the colour nearest the run's mean.
class RunTable {
public:
    RunTable(const ColoredSymbols& symbols, const Palette& palette, const Budget& budget)
        : m_n(symbols.Count()), m_runs(static_cast<std::size_t>(m_n) * (m_n + 1)) {
        const std::vector<Oklab>& sum = symbols.sum;
        const int paletteSize = static_cast<int>(palette.Colors().size());
        const double* const paletteL = palette.Lightness().data();
        const double* const paletteA = palette.GreenRed().data();
        const double* const paletteB = palette.BlueYellow().data();
        for (int i = 0; i < m_n; ++i) {
            for (int j = i + 1; j <= m_n; ++j) {
                Run& r = At(i, j);
                const double inverse = 1.0 / (j - i);
                const double mL = (sum[j].L - sum[i].L) * inverse;
                const double ma = (sum[j].a - sum[i].a) * inverse;
                const double mb = (sum[j].b - sum[i].b) * inverse;
                double nearest = Infinity;
                for (int c = 0; c < paletteSize; ++c) {
                    const double dL = paletteL[c] - mL, da = paletteA[c] - ma, db = paletteB[c] - mb;
                    const double distance = dL * dL + da * da + db * db;
                    if (distance < nearest && c != budget.defaultIndex && c != budget.kinIndex) {
                        nearest = distance;
                        r.otherColor = c;
                    }
                }
                if (r.otherColor >= 0)
                    r.error[Other] = ErrorOf(symbols, palette, i, j, r.otherColor);
                r.error[Default] = ErrorOf(symbols, palette, i, j, budget.defaultIndex);
                if (budget.kinIndex >= 0)
                    r.error[Kin] = ErrorOf(symbols, palette, i, j, budget.kinIndex);
            }
        }
    }

    const Run& At(int i, int j) const { return m_runs[static_cast<std::size_t>(i) * (m_n + 1) + j]; }

private:
    Run& At(int i, int j) { return m_runs[static_cast<std::size_t>(i) * (m_n + 1) + j]; }

    // The error of colouring the run [i, j) in the palette's colour c.
    static double ErrorOf(const ColoredSymbols& symbols, const Palette& palette, int i, int j, int c) {
        const std::vector<Oklab>& sum = symbols.sum;
        const std::vector<double>& squares = symbols.squares;
        const double symbolsInRun = j - i;
        const double L = palette.Coordinates()[c].L, A = palette.Coordinates()[c].a,
                     B = palette.Coordinates()[c].b;
        return squares[j] - squares[i] -
               2 * (L * (sum[j].L - sum[i].L) + A * (sum[j].a - sum[i].a) + B * (sum[j].b - sum[i].b)) +
               symbolsInRun * (L * L + A * A + B * B);
    }

    int m_n;
    std::vector<Run> m_runs;
};

// The dynamic programme: best[j][kind][cost], the least error of colouring the first j coloured symbols
// so that the last run is of that kind and the colour codes take cost units.
class StepTable {
public:
    StepTable(const RunTable& runs, int n, const Budget& budget)
        : m_runs(runs), m_budget(budget),
          m_steps(static_cast<std::size_t>(n + 1) * KindCount * (budget.units + 1)) {
        for (int to = 1; to <= n; ++to)
            for (int kind = 0; kind < KindCount; ++kind)
                Relax(0, KindCount, 0, 0.0, to, kind);
        for (int from = 1; from < n; ++from)
            for (int fromKind = 0; fromKind < KindCount; ++fromKind)
                for (int fromCost = 0; fromCost <= budget.units; ++fromCost) {
                    const double before = At(from, fromKind, fromCost).error;
                    if (before == Infinity)
                        continue;
                    for (int to = from + 1; to <= n; ++to)
                        for (int kind = 0; kind < KindCount; ++kind)
                            Relax(from, fromKind, fromCost, before, to, kind);
                }
    }

    const Step& At(int j, int kind, int cost) const { return m_steps[Index(j, kind, cost)]; }

private:
    std::size_t Index(int j, int kind, int cost) const {
        return (static_cast<std::size_t>(j) * KindCount + kind) * (m_budget.units + 1) + cost;
    }

    // Takes the step from the best colouring before from (error before) on to a run [from, to) of kind.
    void Relax(int from, int fromKind, int fromCost, double before, int to, int kind) {
        const Run& r = m_runs.At(from, to);
        if (r.error[kind] == Infinity)
            return;
        int cost = fromCost;
        if (fromKind == KindCount) {
            if (kind == Kin)
                return; // at the head the code of the default colour is in force already
            cost += kind == Default ? m_budget.headDefaultCost : static_cast<int>(OpenCost[kind]);
        } else {
            if ((fromKind == Default && kind != Other) || (fromKind == Kin && kind != Other))
                return; // the same code again: one run, or a colour the code would not show
            cost += static_cast<int>(OpenCost[kind]);
        }
        if (cost > m_budget.units)
            return;
        Step& step = m_steps[Index(to, kind, cost)];
        const double error = before + r.error[kind];
        if (error < step.error) {
            const int color = kind == Default ? m_budget.defaultIndex
                              : kind == Kin   ? m_budget.kinIndex
                                              : r.otherColor;
            step = {error, from, fromKind, fromCost, color};
        }
    }

    const RunTable& m_runs;
    const Budget m_budget;
    std::vector<Step> m_steps;
};

// The colouring the programme found for n > 0 coloured symbols.
struct TracedColoring {
    std::vector<int> colorOf; // palette index of each coloured symbol's colour
    double error = 0;
};

// The trace back: the least error over every kind and cost of the whole (within a hair of it, the
// shortest code, then the first kind), followed back run by run. Nothing when no colouring fits.
std::optional<TracedColoring> TraceBack(const StepTable& best, int n, const Budget& budget) {
    int bestKind = -1, bestCost = -1;
    double least = Infinity;
    for (int cost = 0; cost <= budget.units; ++cost)
        for (int kind = 0; kind < KindCount; ++kind) {
            const double error = best.At(n, kind, cost).error;
            if (error < least - 1e-12) {
                least = error;
                bestKind = kind;
                bestCost = cost;
            }
        }
    if (bestKind < 0)
        return std::nullopt;
    TracedColoring traced;
    traced.colorOf.assign(static_cast<std::size_t>(n), budget.defaultIndex);
    traced.error = std::max(least, 0.0);
    for (int j = n, kind = bestKind, cost = bestCost; j > 0;) {
        const Step& step = best.At(j, kind, cost);
        std::fill(traced.colorOf.begin() + step.from, traced.colorOf.begin() + j, step.color);
        j = step.from;
        kind = step.fromKind;
        cost = step.fromCost;
    }
    return traced;
}

// Every symbol's colour from those of the coloured ones: spaces and second halves take the colour in
// force, the default colour before the first run.
void SpreadColors(std::size_t count, const std::vector<int>& places, const std::vector<int>& colorOf,
                  const Palette& palette, ColorArray& colors) {
    const int n = static_cast<int>(places.size());
    Color inForce = DefaultSymbolColor;
    for (int k = 0, i = 0; k < static_cast<int>(count); ++k) {
        if (i < n && places[i] == k)
            inForce = palette.Colors()[static_cast<std::size_t>(colorOf[i++])];
        colors[k] = inForce;
    }
}

} // namespace

Palette::Palette(std::vector<Color> colors) : m_colors(std::move(colors)) {
    for (Color color : m_colors) {
        const Oklab lab = ToOklab(color);
        m_coordinates.push_back(lab);
        m_lightness.push_back(lab.L);
        m_greenRed.push_back(lab.a);
        m_blueYellow.push_back(lab.b);
    }
}

const Palette& CodePalette() {
    static const Palette palette = [] {
        std::vector<Color> colors{DefaultSymbolColor};
        for (int red = 0; red < 16; ++red)
            for (int green = 0; green < 16; ++green)
                for (int blue = 0; blue < 16; ++blue)
                    colors.push_back(MakeColor(static_cast<std::uint8_t>(17 * red),
                                               static_cast<std::uint8_t>(17 * green),
                                               static_cast<std::uint8_t>(17 * blue)));
        return Palette(std::move(colors));
    }();
    return palette;
}

std::size_t ShortestCodeLength(std::u16string_view text, StyleSet styles) {
    return BuildNickCode(text, DefaultColors(), styles).size();
}

FittedColoring FitColoring(std::u16string_view text, const ColorArray& colors, StyleSet styles,
                           std::size_t limit, const Palette& palette) {
    FittedColoring fitted;
    fitted.colors = colors;
    text = SlottedText(text);
    if (BuildNickCode(text, colors, styles).size() <= limit)
        return fitted;
    const std::optional<Budget> budget = BudgetFor(text, styles, limit, palette);
    if (!budget) {
        fitted.possible = false;
        return fitted;
    }
    const ColoredSymbols symbols = CollectColoredSymbols(text, colors);
    const int n = symbols.Count();
    TracedColoring traced;
    if (n > 0) {
        const RunTable runs(symbols, palette, *budget);
        const StepTable best(runs, n, *budget);
        std::optional<TracedColoring> found = TraceBack(best, n, *budget);
        if (!found) { // cannot be: the default colour throughout fits, as checked above
            fitted.possible = false;
            return fitted;
        }
        traced = std::move(*found);
    }
    fitted.error = traced.error;
    SpreadColors(text.size(), symbols.places, traced.colorOf, palette, fitted.colors);
    return fitted;
}

} // namespace model
