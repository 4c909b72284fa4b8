// Undo and redo in the real window: each kind of step, typing that merges, and what is no step.
#include "designer/panels/special_symbols_panel.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include <QClipboard>
#include <QMenu>
#include <QTimer>

using model::MakeColor;
using testing_support::SelectAllAndType;
using testing_support::ShownDesign;
using testing_support::TypeText;

namespace {

enum class Action { Type, Paste, StyleBox, Reset, SolidFill, GradientStop, SingleSymbol, Random, LoadCode };

// The ways text goes into the name field other than typing.
enum class Insertion { CtrlV, MenuPaste, ChosenSymbol };

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Insertion)

class HistoryTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    ShownDesign Now() { return d.Shown(); }
    std::size_t Steps() { return d.window->history().StepCount(); }
    void Undo(QWidget* focus = nullptr) {
        QWidget* target = focus ? focus : d.window.get();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    }
    void Redo(QKeySequence keys = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
        QTest::keySequence(d.window.get(), keys);
    }
    void Do(Action action) {
        switch (action) {
        case Action::Type:
            d.Name()->setFocus();
            TypeText(d.Name(), "xy");
            break;
        case Action::Paste:
            d.PasteIntoName("pasted");
            break;
        case Action::StyleBox:
            d.ToggleStyleBox(5);
            break;
        case Action::Reset:
            d.PressResetPanelButton("resetAllButton");
            break;
        case Action::SolidFill:
            d.PickColor(1, MakeColor(0, 0, 255));
            break;
        case Action::GradientStop:
            d.PickColor(7, MakeColor(0, 255, 0));
            break;
        case Action::SingleSymbol:
            d.ShowOperation(3);
            SelectAllAndType(d.NumberText(), "2");
            d.PickColor(11, MakeColor(1, 2, 3));
            break;
        case Action::Random:
            d.PressResetPanelButton("randomColorsButton");
            break;
        case Action::LoadCode:
            d.LoadCode("$n$0F0loaded");
            break;
        }
    }

    struct MenuEntry {
        bool found = false;
        bool enabled = false;
        bool shortcutShown = false;
    };
    // Opens the name field's context menu as a right click does and triggers the entry (when it is
    // enabled) that isEntry picks; says what the menu showed of it.
    MenuEntry TriggerMenuEntry(const std::function<bool(const QAction*)>& isEntry, const QString& entryName) {
        MenuEntry seen;
        // As on platforms that hide shortcuts in context menus unless an entry asks for them.
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus);
        testing_support::UseContextMenu(d.Name(), [&seen, &isEntry](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (!isEntry(action))
                    continue;
                seen = {true, action->isEnabled(), action->isShortcutVisibleInContextMenu()};
                if (action->isEnabled())
                    action->trigger();
            }
        });
        if (!seen.found)
            qWarning("the menu showed no entry %s", qPrintable(entryName));
        // The offscreen platform leaves no window active once a popup has closed.
        d.window->activateWindow();
        if (!QTest::qWaitForWindowActive(d.window.get()))
            qWarning("the window did not become active again");
        return seen;
    }
    // The entry that carries these keys.
    MenuEntry TriggerMenuEntry(const QKeySequence& keys) {
        return TriggerMenuEntry([keys](const QAction* action) { return action->shortcut() == keys; },
                                keys.toString());
    }
    MenuEntry MenuUndo() { return TriggerMenuEntry(QKeySequence(Qt::CTRL | Qt::Key_Z)); }
    MenuEntry MenuRedo() { return TriggerMenuEntry(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)); }
    // The field's Paste, which names its keys in its text (in Qt's own words) and has no shortcut.
    MenuEntry MenuPaste() {
        const QString entry = QCoreApplication::translate("QLineEdit", "&Paste") + '\t';
        return TriggerMenuEntry([&entry](const QAction* action) { return action->text().startsWith(entry); },
                                entry);
    }
    void Insert(Insertion insertion, const QString& text) {
        switch (insertion) {
        case Insertion::CtrlV:
            d.PasteIntoName(text);
            break;
        case Insertion::MenuPaste:
            QApplication::clipboard()->setText(text);
            QVERIFY(MenuPaste().enabled);
            break;
        case Insertion::ChosenSymbol:
            emit d.Control<designer::SpecialSymbolsPanel>("specialSymbolsPanel")->symbolChosen(text);
            break;
        }
    }

    qint64 m_now = 0; // the window's clock, in milliseconds
    // A pause in typing, as long as the history tells apart, passes on the window's clock.
    void Pause() { m_now += model::EditHistory::TypingPauseMs; }

private slots:
    void init() {
        QVERIFY(d.Open());
        d.window->setClock([this] { return m_now; });
        // A coloured, styled nickname to start from, made by hand.
        d.SetName("abcd");
        d.ShowOperation(4);
        QTest::mouseClick(d.Box(2), Qt::LeftButton);
        d.ShowOperation(1);
        d.colors.Accept(MakeColor(255, 0, 0));
        d.ClickSwatch(1); // the last step is no typing, so the next keystroke starts a step of its own
    }
    void cleanup() { d.Close(); }

    void eachActionIsOneStepThatUndoAndRedoReplay_data() {
        QTest::addColumn<Action>("action");
        QTest::newRow("typing") << Action::Type;
        QTest::newRow("pasting") << Action::Paste;
        QTest::newRow("a style box") << Action::StyleBox;
        QTest::newRow("Отменить всё") << Action::Reset;
        QTest::newRow("a solid fill") << Action::SolidFill;
        QTest::newRow("a gradient stop") << Action::GradientStop;
        QTest::newRow("a single symbol") << Action::SingleSymbol;
        QTest::newRow("RandomColor") << Action::Random;
        QTest::newRow("loading a code") << Action::LoadCode;
    }
    void eachActionIsOneStepThatUndoAndRedoReplay() {
        QFETCH(Action, action);
        const ShownDesign before = Now();
        const std::size_t steps = Steps();
        Do(action);
        const ShownDesign after = Now();
        QVERIFY(!(after == before));
        QCOMPARE(Steps(), steps + 1);
        Undo();
        QCOMPARE(Now(), before);
        QCOMPARE(d.Code(), before.code);
        Redo();
        QCOMPARE(Now(), after);
        Undo();
        Redo(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(Now(), after);
    }

    void theNameFieldsMenuUndoesAndRedoesEachStep_data() { eachActionIsOneStepThatUndoAndRedoReplay_data(); }
    void theNameFieldsMenuUndoesAndRedoesEachStep() {
        QFETCH(Action, action);
        const ShownDesign before = Now();
        Do(action);
        const ShownDesign after = Now();
        const MenuEntry undo = MenuUndo();
        QVERIFY(undo.found && undo.enabled && undo.shortcutShown);
        QCOMPARE(Now(), before);
        const MenuEntry redo = MenuRedo();
        QVERIFY(redo.found && redo.enabled && redo.shortcutShown);
        QCOMPARE(Now(), after);
        Undo();
        QCOMPARE(Now(), before);
        QVERIFY(MenuUndo().enabled); // the steps of init are still there
    }

    void theMenusUndoAfterAPauseRemovesOnlyTheSecondWord() {
        SelectAllAndType(d.Name(), "Zentik");
        Pause();
        TypeText(d.Name(), "X");
        QVERIFY(MenuUndo().enabled);
        QCOMPARE(d.Name()->text(), QString("Zentik"));
        QVERIFY(MenuUndo().enabled);
        QCOMPARE(d.Name()->text(), QString("abcd"));
        QVERIFY(MenuRedo().enabled);
        QCOMPARE(d.Name()->text(), QString("Zentik"));
        Undo(d.Name()); // the keys and the menu walk the same history
        QCOMPARE(d.Name()->text(), QString("abcd"));
    }

    void anInsertionRightAfterTypingIsAStepOfItsOwn_data() {
        QTest::addColumn<Insertion>("insertion");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("Ctrl+V") << Insertion::CtrlV << "XYZ";
        QTest::newRow("the menu's Paste") << Insertion::MenuPaste << "XYZ";
        QTest::newRow("a symbol from the list") << Insertion::ChosenSymbol << QString(QChar(0x2605));
    }
    void anInsertionRightAfterTypingIsAStepOfItsOwn() {
        QFETCH(Insertion, insertion);
        QFETCH(QString, inserted);
        SelectAllAndType(d.Name(), "abc");
        Pause();
        TypeText(d.Name(), "de");
        Insert(insertion, inserted); // within the pause of the keystrokes before
        QCOMPARE(d.Name()->text(), "abcde" + inserted);
        TypeText(d.Name(), "!"); // and the keystrokes after
        Undo(d.Name());
        QCOMPARE(d.Name()->text(), "abcde" + inserted);
        Undo(d.Name());
        QCOMPARE(d.Name()->text(), QString("abcde"));
        Undo(d.Name());
        QCOMPARE(d.Name()->text(), QString("abc"));
    }

    void undoLeavesSwatchesAndTheRandomSequenceAlone() {
        Do(Action::Random);
        const QList<model::Color> firstDraw = {d.SlotColor(1), d.SlotColor(2)};
        Do(Action::SingleSymbol);
        Undo();
        Undo();
        QCOMPARE(d.SlotColor(1), MakeColor(255, 0, 0));
        QCOMPARE(d.Swatch(1)->color(), MakeColor(255, 0, 0));
        QCOMPARE(d.Swatch(11)->color(), MakeColor(1, 2, 3));
        QCOMPARE(d.Control<QLabel>("colorCodeLabel")->text(), QString("$000"));
        Do(Action::Random); // the next colours of the sequence, not the first again
        QVERIFY(QList<model::Color>({d.SlotColor(1), d.SlotColor(2)}) != firstDraw);
    }

    void typingMergesUntilAPauseAndUndoInTheNameFieldRestoresColors() {
        const ShownDesign before = Now();
        d.Name()->setFocus();
        QTest::keyClick(d.Name(), Qt::Key_End);
        TypeText(d.Name(), "ef");
        TypeText(d.Name(), "g");
        const ShownDesign typed = Now();
        Pause();
        TypeText(d.Name(), "h");
        Undo(d.Name());
        QCOMPARE(Now(), typed);
        Undo(d.Name());
        QCOMPARE(Now(), before);
        Undo(d.Name()); // the fill: the name field's Ctrl+Z reaches the window's history
        QCOMPARE(d.SlotColor(1), model::DefaultSymbolColor);
        QCOMPARE(d.Name()->text(), QString("abcd"));
    }

    void choosingMovingAndCancellingAreNoSteps() {
        const std::size_t steps = Steps();
        d.ShowOperation(2);
        d.ShowOperation(3);
        SelectAllAndType(d.NumberText(), "3");
        QTest::keyClick(d.Number(), Qt::Key_Up);
        d.colors.Cancel();
        d.ClickSwatch(11);
        QCOMPARE(Steps(), steps);
    }

    void undoAndRedoAreEnabledOnlyWithAStepToTake() {
        const auto enabled = [this](const char* action) {
            return d.window->findChild<QAction*>(action)->isEnabled();
        };
        for (int k = 0; k < 3; ++k) // the name, the box and the fill of init
            Undo();
        QVERIFY(!d.window->history().CanUndo());
        QVERIFY(!enabled("undoAction"));
        QVERIFY(enabled("redoAction"));
        for (int k = 0; k < 3; ++k)
            Redo();
        QVERIFY(!d.window->history().CanRedo());
        QVERIFY(enabled("undoAction"));
        QVERIFY(!enabled("redoAction"));
    }

    void aNewActionDropsTheRedoSteps() {
        Do(Action::StyleBox);
        Undo();
        QVERIFY(d.window->history().CanRedo());
        Do(Action::Random);
        QVERIFY(!d.window->history().CanRedo());
    }

    void theHistoryKeepsAThousandSteps() {
        d.ShowOperation(4);
        for (int k = 0; k < 1001; ++k)
            QTest::mouseClick(d.Box(6), Qt::LeftButton);
        QCOMPARE(Steps(), std::size_t{1000});
    }
};

ZENTIK_WINDOW_TEST_MAIN(HistoryTest)
#include "history_test.moc"
