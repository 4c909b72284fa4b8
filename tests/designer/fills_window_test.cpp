/*
 * Drives a real designer window through its segment fill, gradient, single-symbol, random and
 * reset controls, and compares what the swatches show with what the nickname's colour slots and
 * generated code hold. A test names the nickname, shows an operation, arms the answer of the
 * colour dialog and only then clicks a swatch, because the click opens the dialog that uses that
 * answer. Slots and swatches are separate state: several cases change one and require the other to
 * stay as it was. Slots also exist beyond the end of the nickname, so a colour can wait there for
 * a symbol typed later.
 */
#include "designer/panels/gradient_panel.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

using model::Color;
using model::MakeColor;
using testing_support::PickItem;
using testing_support::SelectAllAndType;

namespace {

constexpr Color Red = MakeColor(255, 0, 0);
constexpr Color Blue = MakeColor(0, 0, 255);
constexpr Color Black = MakeColor(0, 0, 0);
constexpr Color White = MakeColor(255, 255, 255);

} // namespace

// Swatch numbers run on across the panels: segment fills start at 1, gradient stops at 6, and the
// single symbol has 11. They match operations 1, 2 and 3, while operation 0 brings up the reset
// button.
class FillsWindowTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    // The item is a zero-based position, not a count: in segmentCountBox item 1 means two segments
    // and item 4 means five.
    void PickVariant(const char* box, int item) { PickItem(d.Control<QComboBox>(box), item); }

private slots:
    // Qt runs this before each test and each data row, so swatches, slots and the colour sequence
    // start fresh; if opening fails, the test body is skipped.
    void init() { QVERIFY(d.Open()); }
    void cleanup() { d.Close(); }

    void fillOnAnEmptyNicknameColorsTheFirstSymbolTyped() {
        d.SetName("");
        d.ShowOperation(1);
        d.colors.Accept(Red);
        d.ClickSwatch(1);
        QCOMPARE(d.SlotColor(1), Red);
        QCOMPARE(d.Swatch(1)->color(), Red);
        // The fill came before there was any symbol, so the typed one must find its colour already
        // waiting in slot 1.
        testing_support::TypeText(d.Name(), QString(QChar(0x2588)));
        QCOMPARE(d.Code(), QString("$F00") + QChar(0x2588));
        // What a person sees: the glyph in the name bar is red.
        QCOMPARE(testing_support::ShownColorOfSymbol(*d.window, 1), QColor(Qt::red));
    }

    void sharedSymbolTakesTheColorPaintedLast_data() {
        QTest::addColumn<int>("firstSwatch");
        QTest::addColumn<Color>("firstColor");
        QTest::addColumn<int>("secondSwatch");
        QTest::addColumn<Color>("secondColor");
        QTest::newRow("red then blue") << 1 << Red << 2 << Blue;
        QTest::newRow("blue then red") << 2 << Blue << 1 << Red;
    }
    // Seven symbols in two segments split as 1-4 and 4-7, so both own symbol 4. Swatch 1 gets red
    // and swatch 2 blue in both rows, which keeps slots 1 and 7 constant; only the order differs,
    // and slot 4 follows the later click.
    void sharedSymbolTakesTheColorPaintedLast() {
        QFETCH(int, firstSwatch);
        QFETCH(Color, firstColor);
        QFETCH(int, secondSwatch);
        QFETCH(Color, secondColor);
        d.SetName("abcdefg");
        d.ShowOperation(1);
        PickVariant("segmentCountBox", 1);
        d.colors.Accept(firstColor);
        d.ClickSwatch(firstSwatch);
        d.colors.Accept(secondColor);
        d.ClickSwatch(secondSwatch);
        QCOMPARE(d.SlotColor(4), secondColor);
        QCOMPARE(d.SlotColor(1), Red);
        QCOMPARE(d.SlotColor(7), Blue);
    }

    void twoSymbolsInFiveSegments() {
        d.SetName("ab");
        d.ShowOperation(1);
        PickVariant("segmentCountBox", 4);
        const Color colors[] = {MakeColor(1, 1, 1), MakeColor(2, 2, 2), MakeColor(3, 3, 3),
                                MakeColor(4, 4, 4), MakeColor(5, 5, 5)};
        for (int k = 1; k <= 5; ++k) {
            d.colors.Accept(colors[k - 1]);
            d.ClickSwatch(k);
            // With more segments than symbols, several segments share one: 1 to 3 land on symbol
            // 1, and 4 and 5 on symbol 2. The check sits inside the loop because the next click
            // may overwrite the same slot.
            QCOMPARE(d.SlotColor(k <= 3 ? 1 : 2), colors[k - 1]);
        }
        // The nickname has two symbols, so no segment may spill into slot 3.
        QCOMPARE(d.SlotColor(3), model::DefaultSymbolColor);
    }

    void innerStopOwnsTheSharedSymbol() {
        d.ShowOperation(2);
        d.SetName("abcdefg"); // two segments, 1-4 and 4-7
        PickVariant("stopCountBox", 1);
        // Gradient swatches start at 6, so three stops show 6, 7 and 8 and leave 9 hidden.
        QVERIFY(d.Swatch(8)->isVisible());
        QVERIFY(!d.Swatch(9)->isVisible());
        d.colors.Accept(White);
        d.ClickSwatch(8);
        d.colors.Accept(Black);
        d.ClickSwatch(7);
        // Swatch 6 was never picked, so the first segment still starts from the default colour.
        // Painting the middle stop must also leave the white end at symbol 7 in place.
        QCOMPARE(d.SlotColor(1), model::DefaultSymbolColor);
        QCOMPARE(d.SlotColor(4), Black);
        QCOMPARE(d.SlotColor(7), White);
    }

    void variantChangeResetsSwatchesButNoSymbol() {
        d.ShowOperation(2);
        d.SetName("abc");
        d.colors.Accept(Red);
        d.ClickSwatch(6);
        // Taken after the click, so it already holds the red stop; the variant change alone must
        // not alter it.
        const model::NickSnapshot before = d.window->design().Snapshot();
        PickVariant("gradientStepBox", 2);
        QCOMPARE(d.Swatch(6)->color(), model::DefaultSymbolColor);
        QCOMPARE(d.SlotColor(1), Red);
        QVERIFY(d.window->design().Snapshot() == before);
    }

    void typedVariantTextActsAsOneColor() {
        d.SetName("abcd");
        d.ShowOperation(1);
        PickVariant("segmentCountBox", 2);
        QVERIFY(d.Swatch(3)->isVisible());
        // Text typed into the box selects no item, even though it is a digit, so the panel falls
        // back from three swatches to one. The blue fill then covers all four symbols, and one
        // code in front is enough.
        SelectAllAndType(d.Control<QComboBox>("segmentCountBox")->lineEdit(), "7");
        QVERIFY(d.Swatch(1)->isVisible());
        QVERIFY(!d.Swatch(2)->isVisible());
        QVERIFY(!d.Swatch(3)->isVisible());
        d.colors.Accept(Blue);
        d.ClickSwatch(1);
        QCOMPARE(d.Code(), QString("$00Fabcd"));
    }

    // The panel alone turns its drop-downs' items into counts; typed text means the fewest.
    void theGradientPanelSaysItsStopsAndRuns_data() {
        QTest::addColumn<QString>("stopItem"); // an item's number, or text typed into the box
        QTest::addColumn<QString>("stepItem");
        QTest::addColumn<int>("stopCount");
        QTest::addColumn<int>("runLength");
        QTest::newRow("first items") << "0"
                                     << "0" << 2 << 0;
        // Item n gives n + 2 stops and runs of n + 1, except that item 0 gives a run length of 0,
        // not 1.
        QTest::newRow("3 stops, runs of 2") << "1"
                                            << "1" << 3 << 2;
        QTest::newRow("4 stops, runs of 3") << "2"
                                            << "2" << 4 << 3;
        QTest::newRow("5 stops, runs of 4") << "3"
                                            << "3" << 5 << 4;
        QTest::newRow("typed text") << "x"
                                    << "y" << 2 << 0;
    }
    void theGradientPanelSaysItsStopsAndRuns() {
        QFETCH(QString, stopItem);
        QFETCH(QString, stepItem);
        d.ShowOperation(2);
        for (const auto& [box, item] : {std::pair{"stopCountBox", stopItem}, {"gradientStepBox", stepItem}}) {
            bool isNumber = false;
            const int number = item.toInt(&isNumber);
            if (isNumber)
                PickVariant(box, number);
            else
                SelectAllAndType(d.Control<QComboBox>(box)->lineEdit(), item);
        }
        // No row expects -1, so a signal that never arrives fails the comparison.
        std::pair<int, int> said{-1, -1};
        connect(d.Control<designer::GradientPanel>("gradientPanel"), &designer::GradientPanel::stopPicked,
                this, [&said](int stopCount, int runLength, const model::GradientStop&) {
                    said = {stopCount, runLength};
                });
        d.colors.Accept(Red);
        d.ClickSwatch(6);
        QTEST(said.first, "stopCount");
        QTEST(said.second, "runLength");
    }

    void cancellingAnyDialogChangesNothing_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("swatch");
        QTest::newRow("solid fill") << 1 << 1;
        QTest::newRow("gradient stop") << 2 << 7;
        QTest::newRow("single symbol") << 3 << 11;
    }
    void cancellingAnyDialogChangesNothing() {
        QFETCH(int, operation);
        QFETCH(int, swatch);
        d.ShowOperation(operation);
        const model::NickSnapshot before = d.window->design().Snapshot();
        d.colors.Cancel();
        d.ClickSwatch(swatch);
        // Without this count the test would also pass if the click had opened no dialog at all.
        QCOMPARE(d.colors.Opened(), 1);
        QVERIFY(d.window->design().Snapshot() == before);
        QCOMPARE(d.Swatch(swatch)->color(), model::DefaultSymbolColor);
        QCOMPARE(d.Control<QLabel>("colorCodeLabel")->text(), QString("?"));
        QCOMPARE(d.Code(), QString("Ввȩдитȩ ηик"));
    }

    void releaseOutsideTheSwatchOpensNoDialog() {
        d.ShowOperation(1);
        QTest::mousePress(d.Swatch(1), Qt::LeftButton);
        // The point is relative to the swatch and lies outside it, so the press is abandoned.
        QTest::mouseRelease(d.Swatch(1), Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(d.colors.Opened(), 0);
        QTest::mouseClick(d.Swatch(1), Qt::RightButton); // any button counts
        QCOMPARE(d.colors.Opened(), 1);
    }

    void aKeyHeldDownOpensOneDialog_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void aKeyHeldDownOpensOneDialog() {
        QFETCH(int, key);
        d.ShowOperation(1);
        d.Swatch(1)->setFocus(Qt::TabFocusReason);
        // The events are built by hand because the auto-repeat flag must be set on some of them.
        const auto send = [this, key](QEvent::Type type, bool repeated) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(d.Swatch(1), &event);
        };
        // The keyboard repeats a held key as a release and a press, both marked as repeated.
        send(QEvent::KeyPress, false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCOMPARE(d.colors.Opened(), 1);
    }

    void theArrowsLeaveTheFocusOnASwatch() {
        d.ShowOperation(1);
        d.Swatch(1)->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            // The key goes to whichever widget has the focus now, so an arrow that moved it would
            // show up in the next comparison.
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget(), d.Swatch(1));
        }
    }

    void singleSymbolColorsAHiddenSlot() {
        d.SetName("abc");
        d.ShowOperation(3);
        SelectAllAndType(d.NumberText(), "3");
        d.Name()->setFocus();
        QTest::keyClick(d.Name(), Qt::Key_End);
        // Number 3 was chosen while the nickname had three symbols; deleting the last one leaves
        // slot 3 hidden but still the target. The code stays "ab" until "z" fills that slot and
        // reveals the red.
        QTest::keyClick(d.Name(), Qt::Key_Backspace);
        d.colors.Accept(Red);
        d.ClickSwatch(11);
        QCOMPARE(d.Control<QLabel>("colorCodeLabel")->text(), QString("$F00"));
        QCOMPARE(d.Code(), QString("ab"));
        testing_support::TypeText(d.Name(), "z");
        QCOMPARE(d.Code(), QString("ab$F00z"));
    }

    void singleSymbolNumberOutsideTheSlotsColorsNone() {
        d.SetName("abc");
        d.ShowOperation(3);
        SelectAllAndType(d.NumberText(), "99");
        const model::NickSnapshot before = d.window->design().Snapshot();
        d.colors.Accept(Red);
        d.ClickSwatch(11);
        QVERIFY(d.window->design().Snapshot() == before);
        // The swatch and the label still take the picked colour; only the design ignores a number
        // that has no slot.
        QCOMPARE(d.Control<QLabel>("colorCodeLabel")->text(), QString("$F00"));
        QCOMPARE(d.Swatch(11)->color(), Red);
        for (int i = 1; i <= model::MaxSymbols; ++i)
            QCOMPARE(d.SlotColor(i), model::DefaultSymbolColor);
    }

    void randomColorsFollowTheFixedSequence() {
        d.SetName("ab");
        QTest::mouseClick(d.Control<QPushButton>("randomColorsButton"), Qt::LeftButton);
        QCOMPARE(d.SlotColor(1), MakeColor(220, 8, 0));
        QCOMPARE(d.SlotColor(2), MakeColor(171, 69, 51));
        // The code keeps the high hex digit of each channel: 220, 8, 0 is DC, 08, 00 and gives
        // $D00. Changing the generator or its drawing order breaks these values.
        QCOMPARE(d.Code(), QString("$D00a$A43b"));
        testing_support::TypeText(d.Name(), "c");
        QCOMPARE(d.Code(), QString("$D00a$A43b$625c"));
    }

    void resetKeepsTheSwatchColors() {
        d.SetName("abc");
        d.ShowOperation(1);
        d.colors.Accept(Red);
        d.ClickSwatch(1);
        d.ShowOperation(0);
        QTest::mouseClick(d.Control<QPushButton>("resetAllButton"), Qt::LeftButton);
        QCOMPARE(d.SlotColor(1), model::DefaultSymbolColor);
        // Reset clears the slots only, so the swatch keeps red while the code loses its colour
        // prefix.
        QCOMPARE(d.Swatch(1)->color(), Red);
        QCOMPARE(d.Code(), QString("abc"));
    }
};

ZENTIK_WINDOW_TEST_MAIN(FillsWindowTest)
#include "fills_window_test.moc"
