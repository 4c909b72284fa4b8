// How long the real designer window takes to answer a keystroke: from the key event to the updated
// code field and the repainted preview (offscreen).
#include "shared_ui/fonts.h"
#include "support/designer_fixture.h"

#include <QApplication>
#include <QClipboard>

#include <benchmark/benchmark.h>

namespace {

struct Window {
    testing_support::DesignerFixture d;
    Window() {
        d.Open();
        d.SetName(QString::fromUtf16(u"Ввȩдитȩ ηик $ a long nickname of 44 symbols"));
        QTest::mouseClick(d.Control<QPushButton>("randomColorsButton"), Qt::LeftButton);
        d.Name()->setFocus();
        QCoreApplication::processEvents();
    }
};

// Types a letter, then takes it back: every iteration is one keystroke and its repaint.
void Keystroke(benchmark::State& state) {
    Window window;
    QLineEdit* name = window.d.Name();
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
BENCHMARK(Keystroke)->Unit(benchmark::kMicrosecond);

// The same with the look editor shown and its look the nickname's: every keystroke paints the look
// again and the editor's bar and markers follow.
void KeystrokeWithLookEditor(benchmark::State& state) {
    Window window;
    window.d.ShowOperation(7);
    QTest::keyClick(window.d.Control("lookBar"), Qt::Key_Return);
    QLineEdit* name = window.d.Name();
    name->setFocus();
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            QTest::keyClick(name, Qt::Key_Backspace);
        else
            testing_support::TypeText(name, "Ж");
        typed = !typed;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(KeystrokeWithLookEditor)->Unit(benchmark::kMicrosecond);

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
