// How long one refresh of a 45-symbol nickname takes in the model: layout, labels and code.
#include "core/fills.h"
#include "core/nick_designer.h"
#include "support/fake_measurer.h"

#include <benchmark/benchmark.h>

namespace {

const std::u16string Nicknames[] = {u"Ввȩдитȩ ηик $ a long nickname of 45 symbols.",
                                    u"Another nickname, same length: 45 units long!"};

core::NickDesigner ColouredDesigner(const core::TextMeasurer& measurer) {
    core::NickDesigner designer(measurer);
    core::RandomColorGenerator random;
    random.Paint(designer.Symbols); // a colour code before nearly every symbol: the longest code path
    designer.Styles.StyleItalic = true;
    return designer;
}

void RefreshUnchangedNickname(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    core::NickDesigner designer = ColouredDesigner(measurer);
    for (auto _ : state) {
        designer.RefreshPreview(Nicknames[0], 3);
        benchmark::DoNotOptimize(designer.Code.code.data());
    }
}
BENCHMARK(RefreshUnchangedNickname);

void RefreshEveryGlyphChanged(benchmark::State& state) {
    testing_support::FakeMeasurer measurer;
    core::NickDesigner designer = ColouredDesigner(measurer);
    int which = 0;
    for (auto _ : state) {
        designer.RefreshPreview(Nicknames[which], 3);
        which = 1 - which;
        benchmark::DoNotOptimize(designer.Code.code.data());
    }
}
BENCHMARK(RefreshEveryGlyphChanged);

} // namespace

BENCHMARK_MAIN();
