// How long the model takes: one refresh of a 45-symbol nickname (layout, labels and code), the looks'
// marks and the letters hard to read on the panel that follow every edit, fitting its colours into the
// game's limit, and brightening them for the panel.
#include "model/fit.h"
#include "model/looks.h"
#include "model/nick_design.h"
#include "model/readability.h"
#include "support/fake_measurer.h"

#include <benchmark/benchmark.h>

namespace {

const std::u16string Nicknames[] = {u"Ввȩдитȩ ηик $ a long nickname of 45 symbols.",
                                    u"Another nickname, same length: 45 units long!"};

// A colour code before nearly every symbol: the longest code path.
void Color(model::NickDesign& design) {
    design.PaintRandomColors();
    design.SetStyle(model::Style::Italic, true);
}

// An edit that changes no glyph: the layout and the code all the same.
void RefreshUnchangedNickname(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    model::NickDesign design(measurer, Nicknames[0]);
    Color(design);
    for (auto _ : state) {
        design.SetStyle(model::Style::Italic, true);
        benchmark::DoNotOptimize(design.Code().data());
    }
}
BENCHMARK(RefreshUnchangedNickname);

void RefreshEveryGlyphChanged(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    model::NickDesign design(measurer, Nicknames[0]);
    Color(design);
    int which = 0;
    for (auto _ : state) {
        which = 1 - which;
        design.SetText(Nicknames[which]);
        benchmark::DoNotOptimize(design.Code().data());
    }
}
BENCHMARK(RefreshEveryGlyphChanged);

// Whether each look fits a 45-symbol nickname: what the looks panel works out after every edit.
void EveryLookFits(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    model::NickDesign design(measurer, Nicknames[0]);
    Color(design);
    for (auto _ : state)
        for (const model::Look& look : model::Looks())
            benchmark::DoNotOptimize(design.LookFits(look.design));
}
BENCHMARK(EveryLookFits)->Unit(benchmark::kMicrosecond);

// The same for a hundred looks of a player's own, five stops each in OKLab: the most My looks holds.
void HundredOwnLooksFit(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    model::NickDesign design(measurer, Nicknames[0]);
    Color(design);
    std::vector<model::LookDesign> looks;
    for (int k = 0; k < 100; ++k) {
        const auto part = static_cast<std::uint8_t>(k * 2);
        looks.push_back(
            model::EvenLook(u"Own",
                            {model::MakeColor(255, part, 0), model::MakeColor(0, 255, part),
                             model::MakeColor(part, 0, 255), 0xFFFFFFu, model::MakeColor(part, part, 0)},
                            model::Blend::Oklab));
    }
    for (auto _ : state)
        for (const model::LookDesign& look : looks)
            benchmark::DoNotOptimize(design.LookFits(look));
}
BENCHMARK(HundredOwnLooksFit)->Unit(benchmark::kMicrosecond);

// A ten-stop look in OKLCH over 45 symbols: what every move of a stop in the look editor paints.
void PaintTenStopOklchLook(benchmark::State& state) {
    std::vector<model::Color> colors;
    for (int k = 0; k < 10; ++k)
        colors.push_back(model::MakeColor(static_cast<std::uint8_t>(255 - 25 * k),
                                          static_cast<std::uint8_t>(28 * k),
                                          static_cast<std::uint8_t>(k % 2 ? 255 : 40)));
    const model::LookDesign look = model::EvenLook({}, colors, model::Blend::Oklch);
    model::ColorArray painted = model::DefaultColors();
    for (auto _ : state) {
        model::PaintLook(painted, model::MaxSymbols, look);
        benchmark::DoNotOptimize(painted.data());
    }
}
BENCHMARK(PaintTenStopOklchLook)->Unit(benchmark::kMicrosecond);

// Fitting the random colours of a nickname into 45 units: every run of its symbols against 4,097
// colours, then the best runs within the units left. 45 symbols leave none; 30 leave 15.
void FitRandomColors(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    const auto length = static_cast<std::size_t>(state.range(0));
    model::NickDesign design(measurer, Nicknames[1].substr(0, length));
    design.PaintRandomColors();
    const model::ColorArray colors = design.Snapshot().colors;
    model::FitColoring(design.Text(), colors, design.Styles()); // makes the palette
    for (auto _ : state) {
        const model::FittedColoring fitted = model::FitColoring(design.Text(), colors, design.Styles());
        benchmark::DoNotOptimize(fitted.error);
    }
}
BENCHMARK(FitRandomColors)->Arg(45)->Arg(30)->Unit(benchmark::kMillisecond);

// Which of 45 symbols in random colours are hard to read on the panel: what the window asks after every
// edit.
void HardToReadSymbols(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    model::NickDesign design(measurer, Nicknames[0]);
    Color(design);
    for (auto _ : state)
        benchmark::DoNotOptimize(design.HardToRead());
}
BENCHMARK(HardToReadSymbols)->Unit(benchmark::kMicrosecond);

// Brightening 45 symbols in 45 dark colours: each against the 4,096 colours of a code.
void BrightenDarkColors(benchmark::State& state) {
    model::ColorArray colors{};
    for (std::size_t k = 0; k < colors.size(); ++k)
        colors[k] =
            model::MakeColor(static_cast<std::uint8_t>(3 * k), 0, static_cast<std::uint8_t>(200 - 3 * k));
    for (auto _ : state)
        benchmark::DoNotOptimize(model::BrightenedColors(Nicknames[1], colors));
}
BENCHMARK(BrightenDarkColors)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
