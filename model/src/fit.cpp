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

struct Run {
    double error[KindCount] = {Infinity, Infinity, Infinity};
    int otherColor = -1; // palette index of the best other colour
};

struct Step {
    double error = Infinity;
    int from = -1;     // where the run that ends here starts, in coloured symbols
    int fromKind = -1; // the kind of the run before it; KindCount at the head
    int fromCost = -1; // code units of colour codes spent before the run
    int color = -1;    // palette index of the run's colour
};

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
    const int count = static_cast<int>(text.size());
    if (BuildNickCode(text, colors, styles).size() <= limit)
        return fitted;

    // What every colouring writes: the style codes and the text; and what the default colour costs at
    // the head (the "$g" that keeps a leading bracket out of a link's target, or nothing).
    std::size_t textLength = StyleCodes(styles).size();
    for (char16_t unit : text)
        textLength += unit == u'$' ? 2 : 1;
    int defaultIndex = -1, kinIndex = -1;
    const std::vector<Color>& paletteColors = palette.Colors();
    for (int c = 0; c < static_cast<int>(paletteColors.size()); ++c) {
        if (paletteColors[c] == DefaultSymbolColor)
            defaultIndex = c;
        else if (ColorCode(paletteColors[c]) == ColorCode(DefaultSymbolColor))
            kinIndex = c;
    }
    const std::size_t plainLength = ShortestCodeLength(text, styles);
    if (plainLength > limit || defaultIndex < 0) {
        fitted.possible = false;
        return fitted;
    }
    const int budget = static_cast<int>(limit - textLength);
    const int headDefaultCost = static_cast<int>(plainLength - textLength);

    // The symbols that show a colour of their own, with their colours in OKLab and prefix sums of them.
    std::vector<int> colored;
    for (int k = 0; k < count; ++k)
        if (text[k] != u' ' && !EndsPair(text, static_cast<std::size_t>(k)))
            colored.push_back(k);
    const int n = static_cast<int>(colored.size());
    std::vector<Oklab> sum(n + 1);
    std::vector<double> squares(n + 1, 0.0);
    for (int i = 0; i < n; ++i) {
        const Oklab t = ToOklab(colors[colored[i]]);
        sum[i + 1] = {sum[i].L + t.L, sum[i].a + t.a, sum[i].b + t.b};
        squares[i + 1] = squares[i] + t.L * t.L + t.a * t.a + t.b * t.b;
    }

    // The least error of each run of coloured symbols [i, j) in each kind: for a colour x it is
    // sum |t|^2 - 2 x . sum t + (j - i) |x|^2, least for the colour nearest the run's mean.
    std::vector<Run> runs(static_cast<std::size_t>(n) * (n + 1));
    const auto run = [&](int i, int j) -> Run& { return runs[static_cast<std::size_t>(i) * (n + 1) + j]; };
    const auto errorOf = [&](int i, int j, int c) {
        const double symbolsInRun = j - i;
        const double L = palette.Coordinates()[c].L, A = palette.Coordinates()[c].a,
                     B = palette.Coordinates()[c].b;
        return squares[j] - squares[i] -
               2 * (L * (sum[j].L - sum[i].L) + A * (sum[j].a - sum[i].a) + B * (sum[j].b - sum[i].b)) +
               symbolsInRun * (L * L + A * A + B * B);
    };
    const int paletteSize = static_cast<int>(paletteColors.size());
    const double* const paletteL = palette.Lightness().data();
    const double* const paletteA = palette.GreenRed().data();
    const double* const paletteB = palette.BlueYellow().data();
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            Run& r = run(i, j);
            const double inverse = 1.0 / (j - i);
            const double mL = (sum[j].L - sum[i].L) * inverse;
            const double ma = (sum[j].a - sum[i].a) * inverse;
            const double mb = (sum[j].b - sum[i].b) * inverse;
            double nearest = Infinity;
            for (int c = 0; c < paletteSize; ++c) {
                const double dL = paletteL[c] - mL, da = paletteA[c] - ma, db = paletteB[c] - mb;
                const double distance = dL * dL + da * da + db * db;
                if (distance < nearest && c != defaultIndex && c != kinIndex) {
                    nearest = distance;
                    r.otherColor = c;
                }
            }
            if (r.otherColor >= 0)
                r.error[Other] = errorOf(i, j, r.otherColor);
            r.error[Default] = errorOf(i, j, defaultIndex);
            if (kinIndex >= 0)
                r.error[Kin] = errorOf(i, j, kinIndex);
        }
    }

    // best[j][kind][cost]: the least error of colouring the first j coloured symbols so that the last
    // run is of that kind and the colour codes take cost units.
    const auto index = [&](int j, int kind, int cost) {
        return (static_cast<std::size_t>(j) * KindCount + kind) * (budget + 1) + cost;
    };
    std::vector<Step> best(static_cast<std::size_t>(n + 1) * KindCount * (budget + 1));
    const auto relax = [&](int from, int fromKind, int fromCost, double before, int to, int kind) {
        const Run& r = run(from, to);
        if (r.error[kind] == Infinity)
            return;
        int cost = fromCost;
        if (fromKind == KindCount) {
            if (kind == Kin)
                return; // at the head the code of the default colour is in force already
            cost += kind == Default ? headDefaultCost : static_cast<int>(OpenCost[kind]);
        } else {
            if ((fromKind == Default && kind != Other) || (fromKind == Kin && kind != Other))
                return; // the same code again: one run, or a colour the code would not show
            cost += static_cast<int>(OpenCost[kind]);
        }
        if (cost > budget)
            return;
        Step& step = best[index(to, kind, cost)];
        const double error = before + r.error[kind];
        if (error < step.error) {
            const int color = kind == Default ? defaultIndex : kind == Kin ? kinIndex : r.otherColor;
            step = {error, from, fromKind, fromCost, color};
        }
    };
    for (int to = 1; to <= n; ++to)
        for (int kind = 0; kind < KindCount; ++kind)
            relax(0, KindCount, 0, 0.0, to, kind);
    for (int from = 1; from < n; ++from)
        for (int fromKind = 0; fromKind < KindCount; ++fromKind)
            for (int fromCost = 0; fromCost <= budget; ++fromCost) {
                const double before = best[index(from, fromKind, fromCost)].error;
                if (before == Infinity)
                    continue;
                for (int to = from + 1; to <= n; ++to)
                    for (int kind = 0; kind < KindCount; ++kind)
                        relax(from, fromKind, fromCost, before, to, kind);
            }

    // The least error; within a hair of it, the shortest code, then the first kind.
    std::vector<int> colorOf(static_cast<std::size_t>(n), defaultIndex);
    if (n > 0) {
        int bestKind = -1, bestCost = -1;
        double least = Infinity;
        for (int cost = 0; cost <= budget; ++cost)
            for (int kind = 0; kind < KindCount; ++kind) {
                const double error = best[index(n, kind, cost)].error;
                if (error < least - 1e-12) {
                    least = error;
                    bestKind = kind;
                    bestCost = cost;
                }
            }
        if (bestKind < 0) { // cannot be: the default colour throughout fits, as checked above
            fitted.possible = false;
            return fitted;
        }
        fitted.error = std::max(least, 0.0);
        for (int j = n, kind = bestKind, cost = bestCost; j > 0;) {
            const Step& step = best[index(j, kind, cost)];
            std::fill(colorOf.begin() + step.from, colorOf.begin() + j, step.color);
            j = step.from;
            kind = step.fromKind;
            cost = step.fromCost;
        }
    }

    // Spaces and second halves take the colour in force: the default colour before the first run.
    Color inForce = DefaultSymbolColor;
    for (int k = 0, i = 0; k < count; ++k) {
        if (i < n && colored[i] == k)
            inForce = paletteColors[static_cast<std::size_t>(colorOf[i++])];
        fitted.colors[k] = inForce;
    }
    return fitted;
}

} // namespace model
