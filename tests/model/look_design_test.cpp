// Looks as data: how each blend mixes two colours (against values worked out apart from this code, with
// CSS Color 4's hue and gamut rules), where a look's stops fall along a nickname, and the ready-made looks
// painting exactly as the gradient fill paints their colours.
#include "model/fills.h"
#include "model/look_design.h"
#include "model/looks.h"
#include "model/nick_design.h"
#include "model/oklab.h"
#include "model/readability.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using model::Blend;
using model::Color;
using model::LookDesign;
using model::MakeColor;

constexpr Color Red = MakeColor(255, 0, 0);
constexpr Color Blue = MakeColor(0, 0, 255);
constexpr Color Yellow = MakeColor(255, 255, 0);
constexpr Color Black = MakeColor(0, 0, 0);
constexpr Color White = MakeColor(255, 255, 255);

// 0xRRGGBB, as colours are written everywhere but in the designer's storage.
constexpr Color Rgb(unsigned rgb) {
    return MakeColor(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb));
}

std::string Hex(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", model::RedOf(color), model::GreenOf(color),
                  model::BlueOf(color));
    return text;
}

struct MixCase {
    const char* name;
    Color from;
    Color to;
    Blend blend;
    Color middle;
};

void PrintTo(const MixCase& mix, std::ostream* out) {
    *out << mix.name;
}

class MidpointTable : public testing::TestWithParam<MixCase> {};

TEST_P(MidpointTable, MixesHalfwayAsTheBlendSays) {
    const MixCase& mix = GetParam();
    EXPECT_EQ(Hex(model::MixColors(mix.from, mix.to, 0.5, mix.blend)), Hex(mix.middle));
}

// The middles were worked out with a separate implementation of OKLab, of CSS Color 4's hue
// interpolation and of its gamut mapping.
INSTANTIATE_TEST_SUITE_P(
    Blends, MidpointTable,
    testing::Values(
        MixCase{"classic red-blue", Red, Blue, Blend::Classic, Rgb(0x7F007F)},
        MixCase{"classic blue-yellow: a grey", Blue, Yellow, Blend::Classic, Rgb(0x7F7F7F)},
        MixCase{"OKLab red-blue", Red, Blue, Blend::Oklab, Rgb(0x8C53A2)},
        MixCase{"OKLab blue-yellow", Blue, Yellow, Blend::Oklab, Rgb(0x6CABC7)},
        MixCase{"OKLab black-white", Black, White, Blend::Oklab, Rgb(0x636363)},
        // Both out of sRGB at full chroma: brought in at their lightness and hue.
        MixCase{"OKLCH red-blue", Red, Blue, Blend::Oklch, Rgb(0xB700BE)},
        MixCase{"OKLCH blue-yellow", Blue, Yellow, Blend::Oklch, Rgb(0x00BDB0)},
        MixCase{"OKLCH black-white: greys have no hue", Black, White, Blend::Oklch, Rgb(0x636363)},
        MixCase{"OKLCH white-blue: the white takes blue's hue", White, Blue, Blend::Oklch, Rgb(0x74A3FF)},
        MixCase{"OKLCH the long way, red-blue", Red, Blue, Blend::OklchLong, Rgb(0x008A0E)},
        MixCase{"OKLCH the long way, yellow-blue", Yellow, Blue, Blend::OklchLong, Rgb(0xFF558A)},
        MixCase{"OKLCH the long way, red-red: the whole circle", Red, Red, Blend::OklchLong, Rgb(0x009CB2)},
        MixCase{"OKLCH the short way, red-red: red", Red, Red, Blend::Oklch, Red}));

TEST(MixColors, GivesEachStopItsOwnColourAtItsEnd) {
    const Color colors[] = {Red, Rgb(0x123456), Rgb(0xFB2A07), Rgb(0x808081), White, Black};
    for (const Blend blend : {Blend::Classic, Blend::Oklab, Blend::Oklch, Blend::OklchLong})
        for (const Color from : colors)
            for (const Color to : colors) {
                EXPECT_EQ(Hex(model::MixColors(from, to, 0, blend)), Hex(from)) << static_cast<int>(blend);
                EXPECT_EQ(Hex(model::MixColors(from, to, 1, blend)), Hex(to)) << static_cast<int>(blend);
            }
}

TEST(MixColors, BringsAColourOutsideSrgbInAtItsLightnessAndHue) {
    // Halfway from blue to yellow round OKLCH's hue the chroma is far beyond sRGB's green-cyans.
    const model::Oklab blue = model::ToOklab(Blue), yellow = model::ToOklab(Yellow);
    const double wantedLightness = (blue.L + yellow.L) / 2;
    const model::Oklab mapped = model::ToOklab(model::MixColors(Blue, Yellow, 0.5, Blend::Oklch));
    EXPECT_NEAR(mapped.L, wantedLightness, 0.01);
    const double hue = std::atan2(mapped.b, mapped.a) * 180 / 3.14159265358979;
    const auto hueOf = [](const model::Oklab& c) { return std::atan2(c.b, c.a) * 180 / 3.14159265358979; };
    const double blueHue = hueOf(blue), yellowHue = hueOf(yellow) + 360; // the shorter way, through green
    EXPECT_NEAR(hue + 360, (blueHue + yellowHue) / 2, 2.0);
}

model::ColorArray Painted(int length, const LookDesign& look) {
    model::ColorArray colors = model::DefaultColors();
    model::PaintLook(colors, length, look);
    return colors;
}

// The gradient fill with a colour picked for each of its stops in turn, as a player does.
model::ColorArray ByTheGradientFill(int length, const std::vector<Color>& stops) {
    model::ColorArray colors = model::DefaultColors();
    const int count = static_cast<int>(stops.size());
    const auto stop = [&](int k) { return stops[static_cast<std::size_t>(std::clamp(k, 1, count) - 1)]; };
    for (int k = 1; k <= count; ++k)
        model::PaintGradientStop(colors, length, count, 0, {k, stop(k - 1), stop(k), stop(k + 1)});
    return colors;
}

TEST(PaintLook, ClassicWithEvenStopsIsTheGradientFillAtEveryLength) {
    std::vector<std::vector<Color>> stopSets;
    for (const model::Look& look : model::Looks())
        stopSets.push_back(model::StopColors(look.design));
    stopSets.push_back({Red, Blue});
    stopSets.push_back({Rgb(0x0A0B0C), Rgb(0xF0E0D0), Rgb(0x17FF03)});
    stopSets.push_back({Black, White, Black, White, Rgb(0x123456)});
    for (const std::vector<Color>& stops : stopSets)
        for (int length = 1; length <= model::MaxSymbols; ++length)
            ASSERT_EQ(Painted(length, model::EvenLook({}, stops)), ByTheGradientFill(length, stops))
                << Hex(stops.front()) << ", " << stops.size() << " stops, " << length << " symbols";
}

TEST(PaintLook, GivesEachSymbolTheColourAtItsPlaceInEveryBlend) {
    // Ten stops over ten symbols: each symbol stands on a stop. Over 45, the first and the last do, and
    // a stop moved off the even spacing moves the colours with it.
    std::vector<Color> colors;
    for (int k = 0; k < 10; ++k)
        colors.push_back(
            MakeColor(static_cast<std::uint8_t>(25 * k), static_cast<std::uint8_t>(250 - 20 * k), 90));
    for (const Blend blend : {Blend::Classic, Blend::Oklab, Blend::Oklch, Blend::OklchLong}) {
        LookDesign look = model::EvenLook({}, colors, blend);
        const model::ColorArray ten = Painted(10, look);
        for (std::size_t k = 0; k < 10; ++k)
            EXPECT_EQ(Hex(ten[k]), Hex(colors[k])) << "stop " << k << ", blend " << static_cast<int>(blend);
        const model::ColorArray all = Painted(45, look);
        EXPECT_EQ(Hex(all[0]), Hex(colors.front()));
        EXPECT_EQ(Hex(all[44]), Hex(colors.back()));
        look.stops[1].position = 5.0 / 44; // where symbol 6 of 45 stands
        EXPECT_EQ(Hex(Painted(45, look)[5]), Hex(colors[1])) << static_cast<int>(blend);
    }
}

TEST(PaintLook, TwoStopsAtOnePlaceMakeAHardEdge) {
    const LookDesign look{{}, {{Red, 0}, {Red, 0.5}, {Blue, 0.5}, {Blue, 1}}, Blend::Oklab};
    const model::ColorArray painted = Painted(10, look);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(Hex(painted[static_cast<std::size_t>(i - 1)]), Hex(i <= 5 ? Red : Blue)) << "symbol " << i;
}

TEST(PaintLook, ShortNicknamesAndSlotsBeyondThem) {
    const LookDesign look{{}, {{Red, 0}, {Blue, 1}}, Blend::Oklch};
    EXPECT_EQ(Hex(Painted(1, look)[0]), Hex(Red));
    const model::ColorArray two = Painted(2, look);
    EXPECT_EQ(Hex(two[0]), Hex(Red));
    EXPECT_EQ(Hex(two[1]), Hex(Blue));
    EXPECT_EQ(two[2], model::DefaultSymbolColor);
}

TEST(PaintLook, KeepsAPairWholeInOneColour) {
    testing_support::FakeMeasurer measurer;
    model::NickDesign design(measurer, u"a\U0001F600bcd");
    design.ApplyLook({{}, {{Red, 0}, {Blue, 1}}, Blend::Oklab}, false);
    const std::u16string& code = design.Code();
    const std::size_t pair = code.find(u"\U0001F600");
    ASSERT_NE(pair, std::u16string::npos) << "no colour code between the halves";
    EXPECT_EQ(code.substr(pair - 4, 1), u"$"); // the pair opens a run of its own colour
}

TEST(LookColorAt, FollowsTheStopsAroundAPosition) {
    const LookDesign look{{}, {{Red, 0.2}, {Blue, 0.6}, {White, 0.6}, {Black, 1}}, Blend::Classic};
    EXPECT_EQ(Hex(model::LookColorAt(look, 0)), Hex(Red)); // before the first stop: its colour
    EXPECT_EQ(Hex(model::LookColorAt(look, 0.4)), Hex(Rgb(0x7F007F)));
    EXPECT_EQ(Hex(model::LookColorAt(look, 0.6)), Hex(White)); // a hard edge shows its later colour
    EXPECT_EQ(Hex(model::LookColorAt(look, 1)), Hex(Black));
    EXPECT_EQ(model::SampleLook(look, 6),
              (std::vector<Color>{Red, Red, Rgb(0x7F007F), White, Rgb(0x7F7F7F), Black}));
}

// Red to blue over nine letters: the classic blend passes through purples too dark for the panel, OKLab
// keeps them far lighter.
TEST(PaintLook, OklabRedToBlueReadsFarBetterThanClassic) {
    const auto hardToRead = [](Blend blend) {
        model::ColorArray colors = Painted(9, {{}, {{Red, 0}, {Blue, 1}}, blend});
        return model::HardToReadSymbols(u"abcdefghi", colors).size();
    };
    EXPECT_LT(hardToRead(Blend::Oklab) + 3, hardToRead(Blend::Classic));
}

} // namespace
