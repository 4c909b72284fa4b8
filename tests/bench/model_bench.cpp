// How long the model takes: one refresh of a 45-symbol nickname (layout, labels and code), and fitting
// its colours into the game's limit.
#include "model/fills.h"
#include "model/fit.h"
#include "model/nick_designer.h"
#include "support/fake_measurer.h"

#include <benchmark/benchmark.h>

namespace {

const std::u16string Nicknames[] = {u"Ввȩдитȩ ηик $ a long nickname of 45 symbols.",
                                    u"Another nickname, same length: 45 units long!"};

model::NickDesigner ColouredDesigner(const model::TextMeasurer& measurer) {
    model::NickDesigner designer(measurer);
    model::RandomColorGenerator random;
    random.Paint(designer.Symbols); // a colour code before nearly every symbol: the longest code path
    designer.Styles.StyleItalic = true;
    return designer;
}

void RefreshUnchangedNickname(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    model::NickDesigner designer = ColouredDesigner(measurer);
    for (auto _ : state) {
        designer.RefreshPreview(Nicknames[0], 3);
        benchmark::DoNotOptimize(designer.Code.data());
    }
}
BENCHMARK(RefreshUnchangedNickname);

void RefreshEveryGlyphChanged(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    model::NickDesigner designer = ColouredDesigner(measurer);
    int which = 0;
    for (auto _ : state) {
        designer.RefreshPreview(Nicknames[which], 3);
        which = 1 - which;
        benchmark::DoNotOptimize(designer.Code.data());
    }
}
BENCHMARK(RefreshEveryGlyphChanged);

// Fitting the random colours of a nickname into 45 units: every run of its symbols against 4,097
// colours, then the best runs within the units left. 45 symbols leave none; 30 leave 15.
void FitRandomColours(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    model::NickDesigner designer = ColouredDesigner(measurer);
    designer.Styles = {};
    const auto length = static_cast<std::size_t>(state.range(0));
    designer.RefreshPreview(Nicknames[1].substr(0, length), 3);
    model::FitColouring(designer.Symbols, designer.Nickname.SymbolCount,
                        designer.Styles); // makes the palette
    for (auto _ : state) {
        const model::FittedColouring fitted =
            model::FitColouring(designer.Symbols, designer.Nickname.SymbolCount, designer.Styles);
        benchmark::DoNotOptimize(fitted.error);
    }
}
BENCHMARK(FitRandomColours)->Arg(45)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
