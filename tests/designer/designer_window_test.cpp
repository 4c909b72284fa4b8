/*
 * Drives a whole designer window by mouse, keyboard and clipboard and checks what comes out at the
 * other end: the panels shown, the nickname code, the counter and the number of history steps. The
 * fixture member opens the window before each test and closes it after, so no edit carries over.
 * Input goes to the widgets, which change the design; the tests then look at the shown text, at
 * the design with its layout, or at the history behind them. Tests that count steps take a first
 * count after their setup, so only the action in question is measured.
 */
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>

using testing_support::Find;
using testing_support::PickItem;
using testing_support::SelectAllAndType;
using testing_support::TypeText;

namespace {

// The order is that of the operation selector: entry k is the panel of item k and character k of
// ShownPanels(). Item 3 gives 00010000, so moving a name here breaks the expected strings.
const char* const PanelNames[] = {"resetPanel", "fillPanel",           "gradientPanel", "symbolPanel",
                                  "stylePanel", "specialSymbolsPanel", "looksPanel",    "lookEditorPanel"};

// Which of the eight panels show, as a string of 0 and 1, and whether the frame shows.
QString ShownPanels(QWidget* window) {
    // isVisibleTo() asks whether a control would show once the window does, so the answer does not
    // depend on the window being on screen itself.
    QString shown;
    for (const char* name : PanelNames)
        shown += Find<QWidget>(window, name)->isVisibleTo(window) ? '1' : '0';
    return shown + (Find<QWidget>(window, "selectionFrame")->isVisibleTo(window) ? "+frame" : "");
}

} // namespace

class DesignerWindowTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;
    // Refers to the fixture's pointer, not to the window, so it stays right through each Open()
    // and Close().
    std::unique_ptr<designer::DesignerWindow>& m_window = d.window;

    QLineEdit* Name() { return d.Name(); }
    QString Code() { return d.Code(); }
    QString Counter() { return d.Counter(); }
    QCheckBox* Box(int k) { return d.Box(k); }
    void ShowOperation(int item) { d.ShowOperation(item); }

private slots:
    void init() { QVERIFY(d.Open()); }
    void cleanup() { d.Close(); }

    void startsWithTheInitialNicknameAndFirstPanel() {
        QCOMPARE(m_window->windowTitle(), QString("zentik2"));
        QCOMPARE(m_window->size(), QSize(400, 400));
        QCOMPARE(ShownPanels(m_window.get()), QString("10000000"));
        QCOMPARE(Code(), QString("Ввȩдитȩ ηик"));
        QCOMPARE(Counter(), QString("Лимит знаков (11/45)"));
        const model::NickLayout& layout = m_window->design().Layout();
        // The initial nickname has 11 symbols, the space at index 7 included, so labels 0 to 10
        // show in both layers and label 11 is the first one hidden.
        for (std::size_t k = 0; k < 11; ++k) {
            QVERIFY(layout.DisplayLabels()[k].visible);
            QVERIFY(layout.ShadowLabels()[k].visible);
            QCOMPARE(layout.DisplayLabels()[k].color, model::DefaultSymbolColor);
        }
        QVERIFY(!layout.DisplayLabels()[11].visible);
    }

    void operationSwitchShowsOnePanel_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fill") << 1 << "01000000";
        QTest::newRow("gradient") << 2 << "00100000";
        QTest::newRow("symbol, with frame") << 3 << "00010000+frame";
        QTest::newRow("styles") << 4 << "00001000";
        QTest::newRow("special symbols") << 5 << "00000100";
        QTest::newRow("looks") << 6 << "00000010";
        QTest::newRow("look editor") << 7 << "00000001";
    }
    void operationSwitchShowsOnePanel() {
        QFETCH(int, item);
        QFETCH(QString, shown);
        const std::size_t steps = m_window->history().StepCount();
        ShowOperation(item);
        QCOMPARE(ShownPanels(m_window.get()), shown);
        ShowOperation(0);
        QCOMPARE(ShownPanels(m_window.get()), QString("10000000"));
        QCOMPARE(m_window->history().StepCount(), steps); // showing a panel edits nothing
        QCOMPARE(Code(), QString("Ввȩдитȩ ηик"));
    }

    void typedOperationTextShowsNoPanel() {
        ShowOperation(3);
        auto* choice = Find<QComboBox>(m_window.get(), "operationBox");
        // This text matches no item, so no panel fits it; once the typed text equals the caption
        // of item 4, that item's panel shows as if it had been picked.
        SelectAllAndType(choice->lineEdit(), "Операция");
        QCOMPARE(ShownPanels(m_window.get()), QString("00000000"));
        QCOMPARE(choice->count(), 8); // typed text is never added as an item
        SelectAllAndType(choice->lineEdit(), "Стиль написания");
        QCOMPARE(ShownPanels(m_window.get()), QString("00001000"));
    }

    void styleBoxSetsItsStyleAsOneStep() {
        ShowOperation(4);
        const std::size_t steps = m_window->history().StepCount();
        QTest::mouseClick(Box(3), Qt::LeftButton);
        QVERIFY(m_window->design().Styles().Has(model::Style::Wide));
        QCOMPARE(m_window->history().StepCount(), steps + 1);
        QCOMPARE(Code(), QString("$oВвȩдитȩ ηик"));
        QVERIFY(!m_window->design().Layout().ShadowLabels()[0].visible);
        // Unticking is an edit of its own, not an undo: the history grows to steps + 2 though the
        // code is back to what it was.
        QTest::mouseClick(Box(3), Qt::LeftButton);
        QVERIFY(!m_window->design().Styles().Has(model::Style::Wide));
        QCOMPARE(m_window->history().StepCount(), steps + 2);
        QCOMPARE(Code(), QString("Ввȩдитȩ ηик"));
    }

    void eachStyleBoxWritesItsCode_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("code");
        QTest::newRow("Жирный") << 1 << "$w";
        QTest::newRow("Курсив") << 2 << "$i";
        QTest::newRow("Широкий") << 3 << "$o";
        QTest::newRow("Ссылка") << 4 << "$l";
        QTest::newRow("Узкий") << 5 << "$n";
        QTest::newRow("Прозрачный") << 6 << "$s";
    }
    void eachStyleBoxWritesItsCode() {
        QFETCH(int, box);
        QFETCH(QString, code);
        SelectAllAndType(Name(), "ab");
        ShowOperation(4);
        QTest::mouseClick(Box(box), Qt::LeftButton);
        QCOMPARE(Code(), code + "ab");
    }

    void resetUnticksEveryBoxAsOneStep_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::newRow("none ticked") << QList<int>{};
        QTest::newRow("italic and narrow") << QList<int>{2, 5};
        QTest::newRow("all six") << QList<int>{1, 2, 3, 4, 5, 6};
    }
    void resetUnticksEveryBoxAsOneStep() {
        QFETCH(QList<int>, ticked);
        ShowOperation(4);
        for (int k : ticked)
            QTest::mouseClick(Box(k), Qt::LeftButton);
        ShowOperation(0);
        // Counted after the ticks, each of which is a step of its own. With boxes 2 and 5 ticked
        // the reset adds one step, not two; with none ticked it changes nothing and adds none.
        const std::size_t steps = m_window->history().StepCount();
        QTest::mouseClick(Find<QPushButton>(m_window.get(), "resetAllButton"), Qt::LeftButton);
        QCOMPARE(m_window->history().StepCount(), steps + (ticked.isEmpty() ? 0u : 1u));
        for (int k = 1; k <= 6; ++k)
            QVERIFY(!Box(k)->isChecked());
        QVERIFY(m_window->design().Styles().Empty());
        QCOMPARE(Code(), QString("Ввȩдитȩ ηик"));
        QCOMPARE(Name()->text(), QString("Ввȩдитȩ ηик"));
    }

    void emptyingTheNicknameHidesThePreviewAndCountsZero() {
        ShowOperation(4);
        QTest::mouseClick(Box(1), Qt::LeftButton);
        // An empty nickname gives an empty code even though box 1 is ticked. The style itself is
        // kept, as the "$w" in front of the next typed symbol shows.
        SelectAllAndType(Name(), "");
        QCOMPARE(Code(), QString());
        QCOMPARE(Counter(), QString("Лимит знаков (0/45)"));
        for (std::size_t k = 0; k < model::MaxSymbols; ++k) {
            QVERIFY(!m_window->design().Layout().DisplayLabels()[k].visible);
            QVERIFY(!m_window->design().Layout().ShadowLabels()[k].visible);
        }
        // A "$" starts a code, so one in the nickname is written twice: after "$w" it becomes
        // "$$".
        TypeText(Name(), "$");
        QCOMPARE(Code(), QString("$w$$"));
    }

    void theCounterWarnsFromOnePastTheLimit_data() {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("counter");
        // The counter goes by the length of the code, not of the nickname, and each "$" takes two
        // places there: 22 of them and an x make 2 * 22 + 1 = 45, still allowed, while 23 make 46.
        // The field holds 45 units at most, so 90 is the largest count that text alone can reach.
        QTest::newRow("45") << QString(22, '$') + "x"
                            << "Лимит знаков (45/45)";
        QTest::newRow("46") << QString(23, '$') << "Внимание! Лимит знаков превышен (46/45)";
        QTest::newRow("90") << QString(45, '$') << "Внимание! Лимит знаков превышен (90/45)";
    }
    void theCounterWarnsFromOnePastTheLimit() {
        QFETCH(QString, nickname);
        QFETCH(QString, counter);
        SelectAllAndType(Name(), nickname);
        QCOMPARE(Counter(), counter);
    }

    void pasteStopsAtFortyFiveUnits_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        const QString pair = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("sixty letters") << QString(60, 'x') << QString(45, 'x');
        // The pair would take units 45 and 46. Cutting at 45 would leave half a symbol, so the
        // whole pair goes and 44 units stay, though the field has room for one more.
        QTest::newRow("a megabyte, cut before a pair")
            << QString(44, 'x') + pair + QString(1 << 20, 'y') << QString(44, 'x');
        // This half is followed by y, not by its partner, so there is no pair to keep whole: 43 +
        // 1 + 1 = 45 units stay and only z is dropped.
        QTest::newRow("a lone half pasted stays")
            << QString(43, 'x') + QChar(0xD83D) + "yz" << QString(43, 'x') + QChar(0xD83D) + 'y';
    }
    void pasteStopsAtFortyFiveUnits() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QApplication::clipboard()->setText(pasted);
        Name()->setFocus();
        QTest::keyClick(Name(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Name(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Name()->text(), kept);
        QCOMPARE(m_window->design().Length(), kept.size());
        QCOMPARE(Code(), kept);
        // Typing fills what is left up to 45 units, and no more.
        TypeText(Name(), "ab");
        // Only the row cut to 44 units has room: it takes the a and refuses the b. The two full
        // rows stay as they are.
        QCOMPARE(Name()->text(), (kept + "ab").left(45));
    }

    void numberFieldReadsItsTextAndKeepsItThroughRefreshes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // 30 is above the maximum of 11 and still reads as 30, since typing alone does not hold
        // the number to the range.
        QTest::newRow("two digits") << "30"
                                    << "30" << 30;
        QTest::newRow("lone sign") << "-"
                                   << "-" << 1;
        QTest::newRow("negative") << "-9"
                                  << "-9" << -9;
        QTest::newRow("plus sign") << "+5"
                                   << "+5" << 5;
        QTest::newRow("letters refused") << "ab"
                                         << "" << 1;
        QTest::newRow("third character refused") << "123"
                                                 << "12" << 12;
    }
    void numberFieldReadsItsTextAndKeepsItThroughRefreshes() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, value);
        ShowOperation(3);
        auto* number = Find<designer::SpinEdit>(m_window.get(), "symbolNumberEdit");
        auto* field = number->findChild<QLineEdit*>();
        SelectAllAndType(field, "");
        // Each change of the text refreshes, and the refresh sets the maximum to the nickname's 11
        // symbols without touching the number or raising another change.
        QSignalSpy changes(number, &designer::SpinEdit::changed);
        TypeText(field, typed);
        QCOMPARE(field->text(), text);
        QCOMPARE(number->value(), value);
        QCOMPARE(number->maximum(), 11);
        // One change for each accepted character: "123" leaves "12" and raises two, and the
        // refused letters of "ab" raise none.
        QCOMPARE(changes.count(), text.size());
    }

    void numberFieldArrowsAndLeavingKeepItInRange() {
        ShowOperation(3);
        // Three symbols make the range 1 to 3. From 9 an arrow up would give 10, which is held to
        // 3; arrow down then gives 2.
        SelectAllAndType(Name(), "abc");
        auto* number = Find<designer::SpinEdit>(m_window.get(), "symbolNumberEdit");
        auto* field = number->findChild<QLineEdit*>();
        SelectAllAndType(field, "9");
        QCOMPARE(number->value(), 9);
        QTest::keyClick(number, Qt::Key_Up);
        QCOMPARE(field->text(), QString("3"));
        QTest::keyClick(number, Qt::Key_Down);
        QCOMPARE(field->text(), QString("2"));
        SelectAllAndType(field, "0");
        Name()->setFocus(); // leaving pulls the number into range
        QCOMPARE(field->text(), QString("1"));
    }

    void closingWhileTheNumberFieldHoldsAnOutOfRangeNumber() {
        // Leaving the field pulls the number into range and refreshes; closing the window must not
        // let that refresh reach the half-destroyed window (the sanitizer build catches it).
        ShowOperation(3);
        SelectAllAndType(d.NumberText(), "99");
        // Without the focus on the field, closing would not make it lose any, and the test would
        // pass without trying the case.
        QCOMPARE(QApplication::focusWidget(), d.Number());
        // No check follows: getting through is the result. cleanup() closes once more, so Close()
        // must accept a window already closed.
        d.Close();
    }

    void frameFollowsTheSelectedSymbol() {
        ShowOperation(3);
        SelectAllAndType(Name(), "abc");
        auto* field = Find<designer::SpinEdit>(m_window.get(), "symbolNumberEdit")->findChild<QLineEdit*>();
        SelectAllAndType(field, "2");
        // "b" stands at 46 + 11 (the advance of "a" in Arial's metrics at 19 px) and is 11 px wide:
        // the frame's left is 57 - 13 + 11 div 2.
        QCOMPARE(Find<QWidget>(m_window.get(), "selectionFrame")->geometry(), QRect(49, 222, 25, 25));
    }

    // Reads painted pixels instead of asking the layout, so the drawing is covered too. The second
    // point lies 20 px from the right and bottom edges.
    void previewPaintsGlyphsInTheirColorInTheNameBar() {
        SelectAllAndType(Name(), QString(3, QChar(0x2588))); // full blocks cover their box
        QCOMPARE(testing_support::ShownColorOfSymbol(*m_window, 1), QColor(252, 195, 35));
        // The code field, not the preview.
        QCOMPARE(m_window->grab().toImage().pixelColor(380, 380), QColor(20, 20, 20));
    }

    void specialSymbolsListIsTwoReadOnlyLines() {
        ShowOperation(5);
        auto* specialSymbols = Find<QTextEdit>(m_window.get(), "specialSymbolsEdit");
        QCOMPARE(specialSymbols->document()->blockCount(), 2);
        // The text of two lines comes back with one newline between them, hence the + 1; the count
        // is in UTF-16 units. Typing z further down must leave it the same.
        QCOMPARE(specialSymbols->toPlainText().size(), 2029 + 1);
        QVERIFY(specialSymbols->isReadOnly());
        QCOMPARE(specialSymbols->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(specialSymbols->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        specialSymbols->setFocus();
        TypeText(specialSymbols, "z");
        QCOMPARE(specialSymbols->toPlainText().size(), 2029 + 1);
    }

    void keyboardAloneColorsANickname() {
        SelectAllAndType(Name(), "abc");
        auto* choice = d.Control<QComboBox>("operationBox");
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down); // "Заливка цветом"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* panel = d.Swatch(1)->parentWidget();
        // Taken one Tab before the swatch gets the focus; the same rectangle is grabbed again
        // afterwards, and the two pictures must differ.
        const QImage unfocused = panel->grab(d.Swatch(1)->geometry()).toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.Swatch(1));
        QVERIFY(panel->grab(d.Swatch(1)->geometry()).toImage() != unfocused); // the focus mark shows
        // The colour is set before the key press, since the code is compared straight after it.
        d.colors.Accept(model::MakeColor(255, 0, 0));
        QTest::keyClick(d.Swatch(1), Qt::Key_Return);
        QCOMPARE(Code(), QString("$F00abc"));
        // Space works like Return, and the second colour replaces the first: the code starts with
        // "$00F" alone, not with both.
        d.colors.Accept(model::MakeColor(0, 0, 255));
        QTest::keyClick(d.Swatch(1), Qt::Key_Space);
        QCOMPARE(Code(), QString("$00Fabc"));
    }

    void everyControlHasAnAccessibleName() {
        for (int item : {1, 2, 3, 4, 5, 6, 7})
            ShowOperation(item); // every panel's controls exist; names do not depend on visibility
        QCOMPARE(testing_support::ControlsWithoutAccessibleName(m_window.get()), QStringList());
    }

    void swatchesAndTilesAreButtonsToAScreenReader_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("control");
        QTest::newRow("a segment's swatch") << 1 << QByteArray("segmentSwatch1");
        QTest::newRow("a stop's swatch") << 2 << QByteArray("stopSwatch5");
        QTest::newRow("the symbol's swatch") << 3 << QByteArray("symbolSwatch");
        QTest::newRow("a look's tile") << 6 << QByteArray("lookTile1");
    }
    void swatchesAndTilesAreButtonsToAScreenReader() {
        QFETCH(int, item);
        QFETCH(QByteArray, control);
        ShowOperation(item);
        // Qt keeps and frees this interface itself, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(d.Control(control));
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
    }

    void tabOrderRunsFromTheSelectorToTheList() {
        // These are the stops while the reset panel shows. The Brighten and fit buttons, which can
        // come between the name and the code, take no stop with the initial nickname.
        QWidget* expected[] = {Find<QWidget>(m_window.get(), "operationBox"),
                               Find<QWidget>(m_window.get(), "resetAllButton"),
                               Find<QWidget>(m_window.get(), "randomColorsButton"), Name(),
                               Find<QWidget>(m_window.get(), "codeEdit")};
        expected[0]->setFocus();
        for (QWidget* widget : expected) {
            // In a control made of parts the focus may sit on an inner widget, so a child of the
            // expected control counts as well, and Tab is sent to the widget that really has the
            // focus.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused == widget || focused->parentWidget() == widget,
                     qPrintable(focused->objectName() + " instead of " + widget->objectName()));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    }
};

ZENTIK_WINDOW_TEST_MAIN(DesignerWindowTest)
#include "designer_window_test.moc"
