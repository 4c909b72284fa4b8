// "Уложить в 45" in the real window: shown only over the limit, one press or Ctrl+Shift+F fits the code,
// one step of the history, and disabled where no colouring can fit.
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

using model::MakeColor;

class FitWindowTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    QPushButton* Button() { return d.Control<QPushButton>("fitButton"); }

    // A 14-symbol nickname with a red to blue gradient: a colour code before every symbol, 70 units.
    void MakeGradient() {
        d.PaintTwoStopGradient("abcdefghijklmn", MakeColor(255, 0, 0), MakeColor(0, 0, 255));
    }

private slots:
    void init() { QVERIFY(d.Open()); }
    void cleanup() { d.Close(); }

    void itShowsOnlyWhileTheCodeIsOverTheLimit() {
        QVERIFY(!Button()->isVisible());
        MakeGradient();
        QCOMPARE(d.Code().size(), 70);
        QVERIFY(Button()->isVisible());
        QVERIFY(Button()->isEnabled());
        QVERIFY(Button()->toolTip().contains("45"));
        QVERIFY(
            Button()->toolTip().contains(QKeySequence("Ctrl+Shift+F").toString(QKeySequence::NativeText)));
        // Tab from the name field reaches it after Brighten (the gradient's blue end is dark on the
        // panel), and a ring shows it has the focus.
        d.Name()->setFocus();
        QTest::keyClick(d.Name(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.Control("brightenButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button());
        QVERIFY(d.Control("fitButtonFocusRing")->isVisible());
        d.SetName("abc");
        QVERIFY(!Button()->isVisible());
    }

    void aPressFitsTheCodeAsOneStepThatUndoTakesBack_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("the button") << false;
        QTest::newRow("Ctrl+Shift+F") << true;
    }
    void aPressFitsTheCodeAsOneStepThatUndoTakesBack() {
        QFETCH(bool, byKeys);
        MakeGradient();
        const QString gradient = d.Code();
        const std::size_t steps = d.window->history().StepCount();
        const model::Color swatch = d.Swatch(7)->color();
        if (byKeys)
            QTest::keyClick(d.Name(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::mouseClick(Button(), Qt::LeftButton);
        // Seven runs, the most that fit beside 14 symbols, along the gradient.
        QCOMPARE(d.Code(), QString("$E11ab$C03cd$A05ef$807g$609hi$40Bjk$10Elmn"));
        QCOMPARE(d.Counter(), QString("Уложено в 45 (42/45)")); // for a moment, as the copy's sign
        QTRY_COMPARE_WITH_TIMEOUT(d.Counter(), QString("Лимит знаков (42/45)"), 3000);
        QVERIFY(!Button()->isVisible());
        QCOMPARE(d.window->history().StepCount(), steps + 1);
        QCOMPARE(d.Swatch(7)->color(), swatch);
        QTest::keyClick(d.Name(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.Code(), gradient);
        QVERIFY(Button()->isVisible());
    }

    void noColoringCanShortenTextAndStylesOverTheLimit() {
        d.SetName(QString(45, 'a'));
        d.ShowOperation(4);
        QTest::mouseClick(d.Box(4), Qt::LeftButton); // "Ссылка"
        QTest::mouseClick(d.Box(2), Qt::LeftButton); // "Курсив"
        QCOMPARE(d.Code().size(), 49);
        QVERIFY(Button()->isVisible());
        QVERIFY(!Button()->isEnabled());
        QCOMPARE(Button()->toolTip(), QString("Не уложить: сам текст со стилями длиннее 45 знаков"));
        const std::size_t steps = d.window->history().StepCount();
        QTest::keyClick(d.Name(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(d.Code().size(), 49);
        QCOMPARE(d.window->history().StepCount(), steps);
    }
};

ZENTIK_WINDOW_TEST_MAIN(FitWindowTest)
#include "fit_window_test.moc"
