// Inserting a special symbol into the nickname: a double-click or Enter on the list puts the character
// at the name field's cursor, as typing it would, as one step of the history.
#include "designer/panels/special_symbols_panel.h"
#include "model/special_symbols.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// One character stored as a surrogate pair: two UTF-16 units, so it counts as 2 towards the name's
// 45 units and must go in whole or not at all.
const QString Pair = QString::fromUtf16(u"\U0001F600");

} // namespace

// The tests reach the insertion at two levels. Some emit the panel's symbolChosen signal through
// Choose(), which leaves the list's own input handling out; others send real keys, clicks and
// wheel events to the list. Both compare the name field's text afterwards, with expected symbols
// read from model::SpecialSymbolLines() and not written out, so a change to the list does not
// break them.
class InsertSymbolTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    QTextEdit* List() { return d.Control<QTextEdit>("specialSymbolsEdit"); }
    // The list's character at a position, as the list shows it.
    QString ListSymbol(int position) {
        // Takes one UTF-16 unit of the first line. substr() throws for a start past the line's
        // end, so a -1 from NonSpace(), huge once cast to size_t, stops the test instead of
        // comparing an empty string.
        return QString::fromStdU16String(
            model::SpecialSymbolLines()[0].substr(static_cast<std::size_t>(position), 1));
    }
    // The position of the list's n-th character that is not a space (n from 0).
    int NonSpace(int n) {
        // The && keeps n-- from running on spaces, so just the other characters count. For "a b"
        // and n = 1: 'a' takes n to 0, the space is passed over, and 'b' at position 2 is
        // returned. A line with too few characters gives -1.
        const std::u16string& line = model::SpecialSymbolLines()[0];
        for (std::size_t k = 0; k < line.size(); ++k)
            if (line[k] != u' ' && n-- == 0)
                return static_cast<int>(k);
        return -1;
    }
    // Chooses a symbol as the list reports a double-click or Enter on it.
    void Choose(const QString& symbol) {
        // Emitting the signal directly checks what the window does with a choice, apart from how
        // the list recognises one.
        emit d.Control<designer::SpecialSymbolsPanel>("specialSymbolsPanel")->symbolChosen(symbol);
    }
    // Selects [start, end) in the name field; equal arguments mean a bare cursor. PlaceCursor(1,
    // 3) selects two units and leaves the cursor at 3. Focus is given first, so whatever the field
    // does on gaining it happens before the cursor is placed.
    void PlaceCursor(int start, int end) {
        d.Name()->setFocus();
        d.Name()->setSelection(start, end - start);
        if (start == end)
            d.Name()->setCursorPosition(start);
    }

private slots:
    // Each test gets a freshly opened window. If opening fails, Qt Test skips the test function,
    // so the tests can use the controls without checking again.
    void init() {
        QVERIFY(d.Open());
        // Operations are numbered from 0. The panel has to be showing, since the tests send focus,
        // keys and clicks to the list in it.
        d.ShowOperation(5);
    }
    void cleanup() { d.Close(); }

    void itGoesWhereTypingWouldGo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("expected");
        const QString star = QString(QChar(0x2605));
        QTest::newRow("at the start") << "abcd" << 0 << 0 << star << star + "abcd";
        QTest::newRow("in the middle") << "abcd" << 2 << 2 << star << "ab" + star + "cd";
        QTest::newRow("at the end") << "abcd" << 4 << 4 << star << "abcd" + star;
        QTest::newRow("over a selection") << "abcd" << 1 << 3 << star << "a" + star + "d";
        QTest::newRow("a pair in the middle") << "abcd" << 2 << 2 << Pair << "ab" + Pair + "cd";
        // The last unit that fits: 44 + 1 = 45.
        QTest::newRow("the 45th unit") << QString(44, 'x') << 44 << 44 << star << QString(44, 'x') + star;
        // A pair needs two units, and 44 + 2 = 46 is over the limit. The name must stay at 44 and
        // not gain a lone half of the pair in its last free place.
        QTest::newRow("no half of a pair at 44") << QString(44, 'x') << 0 << 0 << Pair << QString(44, 'x');
        QTest::newRow("nothing past 45") << QString(45, 'x') << 3 << 3 << star << QString(45, 'x');
        // The selected unit leaves before the symbol arrives, so a full name still accepts it: 3 +
        // 1 + 41 = 45.
        QTest::newRow("over a selection of a full name")
            << QString(45, 'x') << 3 << 4 << star << QString(3, 'x') + star + QString(41, 'x');
    }
    void itGoesWhereTypingWouldGo() {
        QFETCH(QString, name);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, symbol);
        QFETCH(QString, expected);
        d.SetName(name);
        PlaceCursor(start, end);
        // Focus moves to the list so that the last check proves the choice brings it back to the
        // name field. It also means the field's cursor or selection has to survive losing focus.
        List()->setFocus();
        Choose(symbol);
        QCOMPARE(d.Name()->text(), expected);
        QCOMPARE(QApplication::focusWidget(), d.Name());
    }

    void itIsOneStepOfTheHistory() {
        d.SetName("ab");
        // Counted after SetName(), because setting the name may add steps of its own. Placing the
        // cursor comes after the count, so it must not add one either.
        const std::size_t steps = d.window->history().StepCount();
        PlaceCursor(2, 2);
        Choose(ListSymbol(0));
        QCOMPARE(d.window->history().StepCount(), steps + 1);
        // The undo must stop at "ab": an inserted symbol that joined the step before it would take
        // the name's own letters away too.
        QTest::keyClick(d.Name(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.Name()->text(), QString("ab"));
    }

    void enterAndADoubleClickOnTheListChooseItsCharacter() {
        d.SetName("");
        // Enter takes the character just after the list's cursor, so a cursor set to position p
        // chooses the character at p.
        QTextCursor cursor = List()->textCursor();
        cursor.setPosition(NonSpace(1));
        List()->setTextCursor(cursor);
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Return);
        QCOMPARE(d.Name()->text(), ListSymbol(NonSpace(1)));

        // The rectangle at the start of the first block supplies the height to click at; the
        // horizontal place comes from the chosen character's own cursor rectangle. Three pixels
        // right of its left edge lands inside the character and not on the border with the one
        // before.
        const QRect box = List()->cursorRect(QTextCursor(List()->document()->findBlockByNumber(0)));
        QTextCursor third(List()->document());
        third.setPosition(NonSpace(3));
        const QRect start = List()->cursorRect(third);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(start.left() + 3, box.center().y()));
        // The second symbol follows the first because the name's cursor was left after the earlier
        // insertion.
        QCOMPARE(d.Name()->text(), ListSymbol(NonSpace(1)) + ListSymbol(NonSpace(3)));
        QVERIFY(List()->isReadOnly());
    }

    void enterInsertsTheSymbolAClickLandedOn_data() {
        // Both halves matter because a text edit puts its cursor at the nearest gap between
        // characters. A click on the right half therefore leaves the cursor after the symbol,
        // where Enter would take the next one unless the list goes by the symbol under the click.
        QTest::addColumn<double>("across"); // where in the symbol's width the click lands
        QTest::newRow("left half") << 0.25;
        QTest::newRow("right half") << 0.75;
    }
    void enterInsertsTheSymbolAClickLandedOn() {
        QFETCH(double, across);
        d.SetName("");
        const int position = NonSpace(5);
        QTextCursor before(List()->document()), after(List()->document());
        before.setPosition(position);
        after.setPosition(position + 1);
        // The cursor rectangles before and after the symbol give its edges. With edges at 100 and
        // 120, the rows click at 105 and 115.
        const QRect left = List()->cursorRect(before), right = List()->cursorRect(after);
        const int x = left.left() + static_cast<int>(across * (right.left() - left.left()));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, left.center().y()));
        QTest::keyClick(List(), Qt::Key_Return);
        QCOMPARE(d.Name()->text(), ListSymbol(position));
    }

    void theWheelAndTheTroughMoveTheListSideways() {
        QScrollBar* bar = List()->horizontalScrollBar();
        QCOMPARE(bar->value(), 0);
        // One notch of an ordinary wheel, turned towards the user: the turn is vertical, yet the
        // horizontal bar has to move. The pixel delta is left empty, as for a mouse without fine
        // scrolling.
        QWheelEvent down(QPointF(100, 20), List()->viewport()->mapToGlobal(QPointF(100, 20)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(List()->viewport(), &down);
        const int moved = bar->value();
        QVERIFY2(moved > 0, "the wheel moves the list to the right");
        QWheelEvent up(QPointF(100, 20), List()->viewport()->mapToGlobal(QPointF(100, 20)), QPoint(),
                       QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(List()->viewport(), &up);
        // The trough check below also relies on this: with the bar back at 0, its value after one
        // click is the distance moved.
        QCOMPARE(bar->value(), 0);

        // A click in the trough right of the handle moves one visible width.
        QStyleOptionSlider option;
        // QScrollBar's own initStyleOption() is protected, so the option is filled by hand. The
        // style works out the handle's size and place from these values, and with them where the
        // trough to its right begins.
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect trough =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, trough.center());
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, trough.center());
        QCOMPARE(bar->value(), List()->viewport()->width());
    }

    void aFullNicknameSaysWhyNothingWasInserted() {
        auto* note = d.Control<QLabel>("noteLabel");
        d.SetName(QString(45, 'x'));
        PlaceCursor(45, 45);
        // The name is full and nothing is selected, so the symbol has no place to go; the note has
        // to explain that.
        Choose(ListSymbol(NonSpace(0)));
        QCOMPARE(d.Name()->text(), QString(45, 'x'));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString("Ник уже 45 знаков"));
        // Removing one unit is an edit, so it takes the note down and makes room: 45 - 1 = 44, and
        // the next symbol brings the name back to 45 without a new note.
        QTest::keyClick(d.Name(), Qt::Key_Backspace);
        QVERIFY(!note->isVisible());
        Choose(ListSymbol(NonSpace(0)));
        QCOMPARE(d.Name()->text(), QString(44, 'x') + ListSymbol(NonSpace(0)));
        QVERIFY(!note->isVisible());
    }
};

ZENTIK_WINDOW_TEST_MAIN(InsertSymbolTest)
#include "insert_symbol_test.moc"
