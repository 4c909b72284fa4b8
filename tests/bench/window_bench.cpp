// How long the real designer window takes to answer a keystroke: from the key event to the updated
// code field and the repainted preview (offscreen).
#include "designer/panels/looks_panel.h"
#include "shared_ui/fonts.h"
#include "support/designer_fixture.h"

#include "model/my_looks.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

struct Window {
    testing_support::DesignerFixture d;
    // myLooks: how many looks of mine the window keeps, each a tile of the looks panel.
    explicit Window(int myLooks = 0) {
        d.looksFolder = std::make_unique<QTemporaryDir>();
        if (myLooks > 0) {
            std::vector<model::MyLook> looks;
            for (int k = 1; k <= myLooks; ++k)
                looks.push_back({model::LookIdOf(static_cast<std::uint64_t>(k)),
                                 model::EvenLook(u"Look",
                                                 {model::MakeColor(255, 0, 0), model::MakeColor(0, 0, 255),
                                                  model::MakeColor(0, 255, 0)},
                                                 model::Blend::Oklch)});
            QFile file(d.LooksPath());
            const std::string text = model::WriteLooks(looks);
            if (file.open(QIODevice::WriteOnly))
                file.write(text.data(), static_cast<qint64>(text.size()));
        }
        d.OpenOn(d.LooksPath());
        d.SetName(QString::fromUtf16(u"Ввȩдитȩ ηик $ a long nickname of 44 symbols"));
        QTest::mouseClick(d.Control<QPushButton>("randomColorsButton"), Qt::LeftButton);
        d.Name()->setFocus();
        QCoreApplication::processEvents();
    }
};

// Types a letter into the name field, then takes it back: every iteration is one keystroke and its repaint.
void TypeAndTakeBack(benchmark::State& state, QLineEdit* name) {
    name->setFocus();
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            QTest::keyClick(name, Qt::Key_Backspace);
        else
            testing_support::TypeText(name, "Ж");
        typed = !typed;
        QCoreApplication::processEvents(); // the preview repaints here
    }
}

void Keystroke(benchmark::State& state) {
    Window window;
    TypeAndTakeBack(state, window.d.Name());
}
BENCHMARK(Keystroke)->Unit(benchmark::kMicrosecond);

// The same with the look editor shown and its look the nickname's: every keystroke paints the look
// again and the editor's bar and markers follow.
void KeystrokeWithLookEditor(benchmark::State& state) {
    Window window;
    window.d.ShowOperation(7);
    QTest::keyClick(window.d.Control("lookBar"), Qt::Key_Return);
    TypeAndTakeBack(state, window.d.Name());
}
BENCHMARK(KeystrokeWithLookEditor)->Unit(benchmark::kMicrosecond);

// The same with the looks panel shown and a hundred looks of mine, in OKLCH, the slowest blend to decide,
// ten of them in sight: every keystroke marks which of those fit (the rest when scrolled to), once it
// has shown, and makes no tile again.
void KeystrokeWithHundredLooks(benchmark::State& state) {
    Window window(100);
    window.d.ShowOperation(6);
    window.d.Control<designer::LooksPanel>("looksPanel")->scrollToRow(2);
    TypeAndTakeBack(state, window.d.Name());
}
BENCHMARK(KeystrokeWithHundredLooks)->Unit(benchmark::kMicrosecond);

void PasteAMegabyte(benchmark::State& state) {
    Window window;
    QLineEdit* name = window.d.Name();
    QApplication::clipboard()->setText(QString(1 << 20, 'y'));
    for (auto _ : state) {
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(PasteAMegabyte)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    shared_ui::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
