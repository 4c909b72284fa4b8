#include "model/code_loader.h"
#include "model/fills.h"
#include "model/fit.h"
#include "support/style_letters.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using model::Color;
using model::MakeColor;

constexpr Color D = model::DefaultSymbolColor;
constexpr Color Kin =
    MakeColor(255, 187, 34); // "$FB2", the default colour's code, but not the default colour
constexpr Color Red = MakeColor(255, 0, 0);
constexpr Color Blue = MakeColor(0, 0, 255);

struct OklabRow {
    Color color;
    double L, a, b;
};

// Published values of the OKLab conversion (to the 4 decimals given).
TEST(Oklab, MatchesPublishedValues) {
    const OklabRow rows[] = {{MakeColor(255, 255, 255), 1.0, 0.0, 0.0},
                             {MakeColor(0, 0, 0), 0.0, 0.0, 0.0},
                             {Red, 0.6280, 0.2249, 0.1258},
                             {MakeColor(0, 255, 0), 0.8664, -0.2339, 0.1795},
                             {Blue, 0.4520, -0.0325, -0.3115}};
    for (const OklabRow& row : rows) {
        const model::Oklab lab = model::ToOklab(row.color);
        EXPECT_NEAR(lab.L, row.L, 1e-4) << model::ColorCode(row.color);
        EXPECT_NEAR(lab.a, row.a, 1e-4) << model::ColorCode(row.color);
        EXPECT_NEAR(lab.b, row.b, 1e-4) << model::ColorCode(row.color);
    }
}

bool IsSecondHalf(const std::u16string& text, std::size_t k) {
    return k > 0 && text[k] >= 0xDC00 && text[k] <= 0xDFFF && text[k - 1] >= 0xD800 && text[k - 1] <= 0xDBFF;
}

// The units of the nickname that show a colour of their own.
std::vector<std::size_t> ColoredUnits(const std::u16string& name) {
    std::vector<std::size_t> units;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (name[k] != u' ' && !IsSecondHalf(name, k))
            units.push_back(k);
    return units;
}

struct State {
    std::u16string name;
    model::ColorArray colors{};
    model::StyleSet styles;
    int Count() const { return static_cast<int>(name.size()); }
};

State Nickname(const std::u16string& name, const std::vector<Color>& colors, model::StyleSet styles = {}) {
    State state{name, {}, styles};
    for (std::size_t k = 0; k < name.size(); ++k)
        state.colors[k] = colors.size() == 1 ? colors[0] : colors.at(k);
    return state;
}

std::u16string Code(const State& state, const model::ColorArray& colors) {
    return model::BuildNickCode(state.name, colors, state.styles);
}

// Whether the game, reading the code, shows every coloured symbol in the colour its slot holds.
bool ShowsItsSlots(const State& state, const model::ColorArray& colors) {
    const model::LoadedNick shown = model::LoadNickCode(Code(state, colors));
    if (shown.text != state.name)
        return false;
    for (std::size_t k : ColoredUnits(state.name))
        if (shown.colors[k] != colors[k])
            return false;
    return true;
}

// The error of colours against the state's own, measured here on its own terms.
double ErrorOf(const State& state, const std::vector<Color>& colors) {
    double error = 0;
    for (std::size_t k : ColoredUnits(state.name))
        error += model::SquaredDistance(model::ToOklab(colors[k]), model::ToOklab(state.colors[k]));
    return error;
}

std::vector<Color> SlotColors(const model::ColorArray& colors, std::size_t count) {
    return std::vector<Color>(colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(count));
}

// A nickname of 1..most units made of the kinds of glyph given (a pair is one kind).
std::u16string RandomName(std::mt19937& random, const std::vector<std::u16string>& kinds, std::size_t most) {
    std::u16string name;
    const std::size_t units = 1 + random() % most;
    while (name.size() < units) {
        const std::u16string& kind = kinds[random() % kinds.size()];
        if (name.size() + kind.size() <= units)
            name += kind;
    }
    return name;
}

TEST(Fit, ACodeWithinTheLimitStaysAsItIs) {
    const State state = Nickname(u"ab", {Red, Blue});
    const model::FittedColoring fitted = model::FitColoring(state.name, state.colors, state.styles);
    EXPECT_TRUE(fitted.possible);
    EXPECT_EQ(SlotColors(fitted.colors, 2), (std::vector<Color>{Red, Blue}));
}

TEST(Fit, TextAndStylesOverTheLimitCannotFit) {
    model::StyleSet styles{model::Style::Link, model::Style::Italic};
    const State state = Nickname(std::u16string(45, u'a'), {Red}, styles); // 49 units in any colour
    EXPECT_FALSE(model::FitColoring(state.name, state.colors, state.styles).possible);
    styles.Set(model::Style::Italic, false);
    const State link = Nickname(u"[" + std::u16string(42, u'a'), {Red}, styles); // "$l$g[": 47 at least
    EXPECT_FALSE(model::FitColoring(link.name, link.colors, link.styles).possible);
}

TEST(Fit, APaletteWithoutTheDefaultColorFitsNothing) {
    const State state = Nickname(u"ab", {Red, Blue}); // "$F00a$00Fb"
    const model::FittedColoring fitted =
        model::FitColoring(state.name, state.colors, state.styles, 6, model::Palette({Red, Blue}));
    EXPECT_FALSE(fitted.possible);
    EXPECT_EQ(SlotColors(fitted.colors, 2), (std::vector<Color>{Red, Blue}));
}

TEST(Fit, TwoColorsThatNeedTwoRunsGetTheirExactCodesWhenTheyFit) {
    // 20 red then 20 blue letters: 48 units as they are, 48 fitted too, as nothing shorter is as close.
    std::vector<Color> colors(20, Red);
    colors.resize(40, Blue);
    const State state = Nickname(std::u16string(40, u'x'), colors);
    const model::FittedColoring fitted = model::FitColoring(state.name, state.colors, state.styles, 48);
    EXPECT_EQ(fitted.error, 0.0);
    EXPECT_EQ(Code(state, fitted.colors),
              u"$F00" + std::u16string(20, u'x') + u"$00F" + std::u16string(20, u'x'));
}

// Every colouring from a small palette, for nicknames of a few symbols and limits that bind: the fitted
// colouring's error is the least among the colourings whose code fits and shows the slots' colours.
TEST(Fit, FindsTheLeastErrorOfEveryColoringThatFits) {
    const std::vector<Color> colors = {D,   Kin,  MakeColor(0, 0, 0),   MakeColor(255, 255, 255),
                                       Red, Blue, MakeColor(0, 136, 0), MakeColor(136, 136, 136)};
    const model::Palette palette(colors);
    std::mt19937 random(4512);
    int checked = 0;
    for (int round = 0; round < 150; ++round) {
        const std::u16string name = RandomName(random, {u"a", u" ", u"$", u"[", u"\U0001F600"}, 6);
        std::vector<Color> targets;
        for (std::size_t k = 0; k < name.size(); ++k)
            // Often the default colour or its kin, which the code cannot tell apart, or another exact one.
            targets.push_back(random() % 3 == 0   ? colors[random() % 2]
                              : random() % 3 == 0 ? colors[random() % colors.size()]
                                                  : Color(random() & 0xFFFFFF));
        model::StyleSet styles;
        styles.Set(model::Style::Link, random() % 2 == 0);
        const State state = Nickname(name, targets, styles);
        const std::size_t limit = Code(state, model::DefaultColors()).size() + random() % 11;
        if (Code(state, state.colors).size() <= limit)
            continue;

        const std::vector<std::size_t> colored = ColoredUnits(name);
        double least = std::numeric_limits<double>::infinity();
        std::vector<std::size_t> choice(colored.size(), 0);
        for (bool more = true; more;) {
            model::ColorArray choices = state.colors;
            Color inForce = D;
            for (std::size_t k = 0, i = 0; k < name.size(); ++k) {
                if (i < colored.size() && colored[i] == k)
                    inForce = colors[choice[i++]];
                choices[k] = inForce;
            }
            const double error = ErrorOf(state, SlotColors(choices, name.size()));
            if (error < least && Code(state, choices).size() <= limit && ShowsItsSlots(state, choices))
                least = error;
            more = false;
            for (std::size_t i = 0; i < choice.size() && !more; ++i) {
                more = ++choice[i] < colors.size();
                if (!more)
                    choice[i] = 0;
            }
        }
        const model::FittedColoring fitted =
            model::FitColoring(state.name, state.colors, styles, limit, palette);
        ASSERT_TRUE(fitted.possible) << "round " << round;
        EXPECT_LE(Code(state, fitted.colors).size(), limit) << "round " << round;
        EXPECT_TRUE(ShowsItsSlots(state, fitted.colors)) << "round " << round;
        EXPECT_NEAR(ErrorOf(state, SlotColors(fitted.colors, name.size())), least, 1e-9) << "round " << round;
        EXPECT_NEAR(fitted.error, least, 1e-9) << "round " << round;
        ++checked;
    }
    EXPECT_GT(checked, 80);
}

// Two symbols whose mean lies within about 1e-9 as near a second code colour as the nearest: with room
// for one colour code only, the fit gives both the colouring of least error among all that fit, checked
// against every colour of the code palette (single precision once picked the second colour here).
TEST(Fit, FindsTheLeastErrorWhereTwoCodeColorsAreAlmostAsNear) {
    struct Row {
        Color first, second, nearest;
    };
    const Row rows[] = {
        {MakeColor(0x7A, 0x86, 0xA0), MakeColor(0x93, 0x79, 0xB7), MakeColor(0x88, 0x77, 0xAA)},
        {MakeColor(0x0C, 0x90, 0xFD), MakeColor(0x16, 0xEA, 0x3B), MakeColor(0x11, 0xBB, 0xAA)},
        {MakeColor(0x48, 0x02, 0xFF), MakeColor(0x33, 0xD6, 0x78), MakeColor(0x11, 0x99, 0xCC)}};
    const std::vector<Color>& palette = model::CodePalette().Colors();
    for (const Row& row : rows) {
        const State state = Nickname(u"ab", {row.first, row.second});
        const std::size_t limit = 6; // "$RGBab", or "a$RGBb" after the default colour
        double least = std::numeric_limits<double>::infinity();
        for (Color color : palette)
            for (Color head : {D, color}) {
                model::ColorArray choices = state.colors;
                choices[0] = head;
                choices[1] = color;
                if (Code(state, choices).size() <= limit && ShowsItsSlots(state, choices))
                    least = std::min(least, ErrorOf(state, SlotColors(choices, 2)));
            }
        const model::FittedColoring fitted =
            model::FitColoring(state.name, state.colors, state.styles, limit);
        EXPECT_EQ(SlotColors(fitted.colors, 2), (std::vector<Color>{row.nearest, row.nearest}))
            << model::ColorCode(row.nearest);
        EXPECT_NEAR(fitted.error, least, 1e-15) << model::ColorCode(row.nearest);
    }
}

// A random nickname of 1..45 units, coloured by one of the tools.
State RandomState(std::mt19937& random) {
    State state = Nickname(RandomName(random, {u"a", u"b", u" ", u"$", u"Ж", u"\U0001F600"}, 45), {D});
    const auto color = [&random] { return Color(random() & 0xFFFFFF); };
    const int count = state.Count();
    switch (random() % 4) {
    case 0:
        model::PaintRange(state.colors, model::PaintMode::Gradient, 1, count, color(), color());
        break;
    case 1:
        for (int k = 1; k <= 5; ++k)
            model::PaintSolidSegment(state.colors, count, 5, k, color());
        break;
    case 2:
        for (int k = 0; k < 6; ++k)
            model::PaintSingleSymbol(state.colors, 1 + static_cast<int>(random() % 45), color());
        break;
    default: {
        model::RandomColorGenerator generator;
        generator.Paint(state.colors);
        break;
    }
    }
    state.styles =
        testing_support::StylesFromBits(random() & ~2u); // never transparent, which draws no shadow
    return state;
}

TEST(FitProperty, FitsKeepsPairsWholeAndShowsWhatItHolds) {
    std::mt19937 random(20261215);
    int fittedCount = 0;
    for (int round = 0; round < 300; ++round) {
        const State state = RandomState(random);
        const model::FittedColoring fitted = model::FitColoring(state.name, state.colors, state.styles);
        if (Code(state, state.colors).size() <= 45) {
            ASSERT_TRUE(fitted.possible);
            ASSERT_EQ(SlotColors(fitted.colors, 45), SlotColors(state.colors, 45)) << "round " << round;
            continue;
        }
        ASSERT_EQ(fitted.possible, Code(state, model::DefaultColors()).size() <= 45) << "round " << round;
        if (!fitted.possible)
            continue;
        ++fittedCount;
        ASSERT_LE(Code(state, fitted.colors).size(), 45u) << "round " << round;
        ASSERT_TRUE(ShowsItsSlots(state, fitted.colors)) << "round " << round;
        for (int k = 1; k < state.Count(); ++k) {
            if (IsSecondHalf(state.name, static_cast<std::size_t>(k))) {
                ASSERT_EQ(fitted.colors[k], fitted.colors[k - 1]) << "round " << round;
            }
        }
        const model::FittedColoring again = model::FitColoring(state.name, fitted.colors, state.styles);
        ASSERT_EQ(SlotColors(again.colors, state.name.size()), SlotColors(fitted.colors, state.name.size()));
    }
}

// The gradient's own stepped variants ("Оптимизация") are colourings too: whichever of them fits, the
// fitted colouring is at least as close to the smooth gradient, as the game shows each.
TEST(FitProperty, NoWorseThanAnyGradientStepThatFits) {
    std::mt19937 random(7);
    int compared = 0;
    for (int round = 0; round < 300; ++round) {
        const int count = 8 + static_cast<int>(random() % 38);
        State state = Nickname(std::u16string(static_cast<std::size_t>(count), u'x'), {D});
        const Color from = random() & 0xFFFFFF, to = random() & 0xFFFFFF;
        model::PaintRange(state.colors, model::PaintMode::Gradient, 1, count, from, to);
        const model::FittedColoring fitted = model::FitColoring(state.name, state.colors, state.styles);
        for (int step = 2; step <= 4; ++step) {
            model::ColorArray stepped = state.colors;
            model::PaintRange(stepped, model::PaintMode::Gradient, 1, count, from, to, step);
            const std::u16string code = Code(state, stepped);
            if (code.size() > 45)
                continue;
            const double steppedError = ErrorOf(state, model::LoadNickCode(code).colors);
            EXPECT_LE(fitted.error, steppedError + 1e-9) << "round " << round << ", step " << step;
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
}

} // namespace
