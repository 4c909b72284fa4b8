// "Осветлить" in the real window: the line above the counter says how many letters the game's dark panel
// swallows, one press or Ctrl+Shift+B brightens them as one step of the history, and nothing of it shows
// while every letter reads well.
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

using model::MakeColor;

class BrightenWindowTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    QPushButton* Button() { return d.Control<QPushButton>("brightenButton"); }
    QLabel* Line() { return d.Control<QLabel>("readabilityLabel"); }
    void PressKeys() { d.PressOnFocus(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier); }

    // A 14-symbol nickname with a red to blue gradient: a colour code before every symbol, 70 units, its
    // last five letters too dark for the panel.
    void MakeGradient() {
        d.PaintTwoStopGradient("abcdefghijklmn", MakeColor(255, 0, 0), MakeColor(0, 0, 255));
    }

private slots:
    void init() { QVERIFY(d.Open()); }
    void cleanup() { d.Close(); }

    void nothingShowsWhileEveryLetterReadsWell() {
        d.window->loadNickCode("$F00Red$00F $g!"); // a dark space reads as well as any
        QVERIFY(!Line()->isVisible());
        QVERIFY(!Button()->isVisible());
        const QString code = d.Code();
        const std::size_t steps = d.window->history().StepCount();
        PressKeys();
        QCOMPARE(d.Code(), code);
        QCOMPARE(d.window->history().StepCount(), steps);
    }

    void theLineCountsTheDarkLettersAndTheTooltipNamesThem_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("letters");
        QTest::newRow("one") << "$00FB$F00lue"
                             << "1 буква плохо видна на панели"
                             << "B";
        QTest::newRow("four") << "$00FBlue$F00Red"
                              << "4 буквы плохо видны на панели"
                              << "Blue";
        QTest::newRow("five in two runs, an emoji one of them") << "$800Dark $F00x$800\U0001F600$F00!"
                                                                << "5 букв плохо видны на панели"
                                                                << "Dark, \U0001F600";
        QTest::newRow("twenty-one") << "$00F" + QString(21, 'x') << "21 буква плохо видна на панели"
                                    << QString(21, 'x');
    }
    void theLineCountsTheDarkLettersAndTheTooltipNamesThem() {
        QFETCH(QString, code);
        QFETCH(QString, line);
        QFETCH(QString, letters);
        d.window->loadNickCode(code);
        QVERIFY(Line()->isVisible());
        QCOMPARE(Line()->text(), line);
        QVERIFY(Button()->isVisible());
        QVERIFY(Button()->isEnabled());
        QVERIFY2(Button()->toolTip().contains(": " + letters + " ("), qPrintable(Button()->toolTip()));
        QVERIFY(
            Button()->toolTip().contains(QKeySequence("Ctrl+Shift+B").toString(QKeySequence::NativeText)));
        // Left of the button, which is left of where Fit in 45 appears.
        QVERIFY(Line()->geometry().right() < Button()->x());
        QVERIFY(Button()->geometry().right() < d.Control("fitButton")->x());
    }

    void aPressBrightensAsOneStepThatUndoTakesBack_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("the button") << false;
        QTest::newRow("Ctrl+Shift+B") << true;
    }
    void aPressBrightensAsOneStepThatUndoTakesBack() {
        QFETCH(bool, byKeys);
        d.window->loadNickCode("$00FBlue$F00Red");
        const std::size_t steps = d.window->history().StepCount();
        if (byKeys)
            PressKeys();
        else
            QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(d.Code(), QString("$04FBlue$F00Red")); // blue still, as bright as the panel needs
        QVERIFY(!Line()->isVisible());
        QVERIFY(!Button()->isVisible());
        QCOMPARE(d.Counter(), QString("Осветлено для панели (15/45)"));
        QCOMPARE(d.window->history().StepCount(), steps + 1);
        QTRY_COMPARE_WITH_TIMEOUT(d.Counter(), QString("Лимит знаков (15/45)"), 3000);
        d.PressOnFocus(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.Code(), QString("$00FBlue$F00Red"));
        QVERIFY(Line()->isVisible());
    }

    void fitInFortyFiveAndBrightenWorkInEitherOrder_data() {
        QTest::addColumn<bool>("brightenFirst");
        QTest::newRow("fit, then brighten") << false;
        QTest::newRow("brighten, then fit") << true;
    }
    void fitInFortyFiveAndBrightenWorkInEitherOrder() {
        QFETCH(bool, brightenFirst);
        MakeGradient();
        auto* fit = d.Control<QPushButton>("fitButton");
        QVERIFY(fit->isVisible());
        QVERIFY(Button()->isVisible());
        const auto press = [this](QPushButton* button, const QString& sign) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY2(d.Counter().startsWith(sign), qPrintable(d.Counter()));
        };
        if (brightenFirst)
            press(Button(), "Осветлено для панели");
        press(fit, "Уложено в 45 (");
        QVERIFY(d.Code().size() <= 45);
        if (Button()->isVisible()) // the fit may darken a letter again
            press(Button(), "Осветлено для панели");
        QVERIFY(d.Code().size() <= 45);
        QVERIFY(!Line()->isVisible());
        QVERIFY(!fit->isVisible());
    }
};

ZENTIK_WINDOW_TEST_MAIN(BrightenWindowTest)
#include "brighten_window_test.moc"
