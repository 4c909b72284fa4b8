// Loading a nickname code back into the real window: by Ctrl+Shift+V, from a context menu, from a link to
// a design, from the command line, and broken.
#include "designer/starting_design.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QTimer>

using model::MakeColor;
using testing_support::TypeText;

// Every test starts from a freshly opened window holding its starting nickname, then loads text
// through one of the routes and compares the field, the code and the note. The clipboard is filled
// just before the keys are pressed, and where nothing should load, a snapshot taken beforehand
// shows that the design is untouched.
class LoadCodeTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    // The caller names the widget that holds focus, because a line edit may handle paste keys
    // itself before the window sees them; both the name field and the code field are tried.
    void PressLoadKeys(QWidget* focus) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QLabel* Note() { return d.Control<QLabel>("noteLabel"); }

private slots:
    void init() { QVERIFY(d.Open()); }
    void cleanup() { d.Close(); }

    void theDesignersOwnCodeBringsBackNicknameColorsAndBoxes() {
        d.SetName("Ник $1");
        d.ShowOperation(4);
        QTest::mouseClick(d.Box(2), Qt::LeftButton);
        d.ShowOperation(1);
        // Accept() supplies the colour that the following swatch click will take, so it has to
        // come first.
        d.colors.Accept(MakeColor(255, 0, 0));
        d.ClickSwatch(1);
        d.ShowOperation(3);
        testing_support::SelectAllAndType(d.NumberText(), "2");
        d.colors.Accept(model::DefaultSymbolColor);
        d.ClickSwatch(11);
        const QString code = d.Code();
        // "$i" is the italic box and "$F00" the red fill. The second symbol has the default
        // colour, so "$g" precedes it and "$F00" returns for the rest; the name's own "$" is
        // doubled. The units add up to 2 + 4 + 1 + 2 + 1 + 4 + 1 + 1 + 2 + 1 = 19, which the
        // counter shows below.
        QCOMPARE(code, QString("$i$F00Н$gи$F00к $$1"));
        QApplication::clipboard()->setText(code);

        // The design is changed away from the code in both directions: the box it needs is
        // switched off and another one on. The load must therefore clear as well as set.
        d.SetName("другой");
        d.ShowOperation(4);
        QTest::mouseClick(d.Box(2), Qt::LeftButton);
        QTest::mouseClick(d.Box(1), Qt::LeftButton);
        PressLoadKeys(d.Name()); // the name field's own paste does not take these keys

        QCOMPARE(d.Name()->text(), QString("Ник $1"));
        QCOMPARE(d.Code(), code);
        QCOMPARE(d.Counter(), QString("Лимит знаков (19/45)"));
        // All six boxes are checked, so a style left over from before the load would show.
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(d.Box(k)->isChecked(), k == 2);
        QVERIFY(d.design().Styles().Has(model::Style::Italic) &&
                !d.design().Styles().Has(model::Style::Bold));
        QCOMPARE(d.SlotColor(1), MakeColor(255, 0, 0));
        QCOMPARE(d.SlotColor(2), model::DefaultSymbolColor);
        QCOMPARE(d.SlotColor(7), model::DefaultSymbolColor); // past the nickname
        // Nothing in the code had to be left out, so there is nothing to report.
        QVERIFY(!Note()->isVisible());
    }

    void aPasteIntoTheCodeFieldLoadsTheCode() {
        // The code field cannot be typed into: a paste there can only mean the code.
        QApplication::clipboard()->setText("$i$F00Red");
        QLineEdit* code = d.Control<QLineEdit>("codeEdit");
        code->setFocus();
        QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d.Name()->text(), QString("Red"));
        QCOMPARE(d.Code(), QString("$i$F00Red"));
    }

    void thePreviewShowsTheLoadedColors() {
        // A full block fills its cell with the text colour, which leaves a solid area to read the
        // colour from. Each hex digit of a code stands for a doubled one, so "$00F" gives (0, 0,
        // 255).
        QApplication::clipboard()->setText(QString("$00F") + QChar(0x2588) + "$g" + QChar(0x2588));
        PressLoadKeys(d.Control<QLineEdit>("codeEdit"));
        QCOMPARE(testing_support::ShownColorOfSymbol(*d.window, 1), QColor(0, 0, 255));
        QCOMPARE(testing_support::ShownColorOfSymbol(*d.window, 2), QColor(252, 195, 35));
    }

    void bothFieldsOfferItInTheirContextMenus_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("code field") << QByteArray("codeEdit");
        QTest::newRow("name field") << QByteArray("nameEdit");
    }
    void bothFieldsOfferItInTheirContextMenus() {
        QFETCH(QByteArray, field);
        QApplication::clipboard()->setText("$0F0ok");
        // Stays empty if no entry has the expected text, so the comparison below fails rather than
        // passing over a missing entry. It is a copy, so it can be compared once the menu helper
        // has returned.
        std::optional<QKeySequence> loadKeys; // of the menu's entry, when it has one
        QVERIFY(testing_support::UseContextMenu(d.Control<QLineEdit>(field), [&loadKeys](QMenu* menu) {
            // The entry is found by its text and not by position, since the two fields' menus need
            // not list the same entries in the same order.
            for (QAction* action : menu->actions())
                if (action->text() == "Вставить код ника") {
                    loadKeys = action->shortcut();
                    action->trigger();
                }
        }));
        QCOMPARE(loadKeys, std::optional(QKeySequence("Ctrl+Shift+V")));
        QCOMPARE(d.Code(), QString("$0F0ok"));
        QCOMPARE(d.Name()->text(), QString("ok"));
    }

    void whatCouldNotBeHeldIsSaidUntilTheNextEdit() {
        // Two kinds of loss in one code: "$i" comes after the first symbol and "$q" is no known
        // code. What is left is "$F00ab", and the note names both losses.
        QApplication::clipboard()->setText("$F00a$ib$q");
        PressLoadKeys(d.Name());
        QCOMPARE(d.Code(), QString("$F00ab"));
        QVERIFY(Note()->isVisible());
        QCOMPARE(Note()->text(), QString("Стили после 1-го символа убраны; неизвестные коды убраны"));
        TypeText(d.Name(), "c");
        QVERIFY(!Note()->isVisible());
    }

    void aClipboardWithoutANicknameChangesNothing_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("empty") << QString();
        // Colour and style codes hold no symbol, so they make no nickname, and their colour and
        // style must not reach the design either.
        QTest::newRow("codes only") << "$F00$i";
    }
    void aClipboardWithoutANicknameChangesNothing() {
        QFETCH(QString, clipboard);
        QApplication::clipboard()->setText(clipboard);
        // The snapshot covers more than the code field shows, so a colour or style applied without
        // a name would be noticed.
        const model::NickSnapshot before = d.window->design().Snapshot();
        PressLoadKeys(d.Name());
        QVERIFY(d.window->design().Snapshot() == before);
        QCOMPARE(d.Code(), QString("Ввȩдитȩ ηик"));
        QVERIFY(Note()->isVisible());
        QCOMPARE(Note()->toolTip(), QString("В буфере обмена нет кода ника"));
    }

    void aLinkLoadsTheCodeInItsAddressAsOneStep() {
        // "%24" is the percent-encoded "$", so the part after "#" reads "$F00Red$i".
        QApplication::clipboard()->setText("https://example.org/zentik/designer.html#%24F00Red%24i");
        PressLoadKeys(d.Name());
        QCOMPARE(d.Name()->text(), QString("Red"));
        QCOMPARE(d.Code(), QString("$F00Red")); // "$i" after the first symbol: left out, as from a paste
        QVERIFY(Note()->isVisible());
        // One undo must bring back the starting nickname, so the name and its colours cannot have
        // been loaded as separate steps.
        QTest::keyClick(d.Name(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.Code(), QString("Ввȩдитȩ ηик"));
    }

    void aLinkWithoutACodeLoadsNothing() {
        // A fragment such as "top" is an ordinary place on a page. It must not be taken for a
        // plain nickname, although the same text pasted by itself has symbols.
        QApplication::clipboard()->setText("https://example.org/zentik/designer.html#top");
        const model::NickSnapshot before = d.window->design().Snapshot();
        PressLoadKeys(d.Name());
        QVERIFY(d.window->design().Snapshot() == before);
        QCOMPARE(Note()->toolTip(), QString("В ссылке нет кода ника"));
        // A screen reader reads out what the note says.
        QCOMPARE(QAccessible::queryAccessibleInterface(Note())->text(QAccessible::Name),
                 QString("В ссылке нет кода ника"));
    }

    void theNoteStaysUntilAnEditChangesTheDesign() {
        // Loads "RedX" with every symbol red. The steps below approach an edit in turn: choosing a
        // symbol, giving it the colour it has, colouring a number that names none, and finally a
        // real change, which alone may hide the note.
        d.LoadCode("$F00Red$iX"); // "$i" after the first symbol is left out: a note says so
        QVERIFY(Note()->isVisible());
        d.ShowOperation(3);
        testing_support::SelectAllAndType(d.NumberText(), "2"); // another symbol chosen: no edit
        QVERIFY(Note()->isVisible());
        d.colors.Accept(MakeColor(255, 0, 0)); // the colour it has already
        d.ClickSwatch(11);
        QVERIFY(Note()->isVisible());
        testing_support::SelectAllAndType(d.NumberText(), "99"); // names no symbol
        d.colors.Accept(MakeColor(0, 0, 255));
        d.ClickSwatch(11);
        QVERIFY(Note()->isVisible());
        // The first symbol goes from red to blue, so the design does change.
        testing_support::SelectAllAndType(d.NumberText(), "1");
        d.colors.Accept(MakeColor(0, 0, 255));
        d.ClickSwatch(11);
        QVERIFY(!Note()->isVisible());
    }

    void theCommandLineStartsWithItsCodeOrLink_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("code");
        QTest::newRow("a code") << QStringList{"zentik2", "$F00Red"} << "$F00Red";
        QTest::newRow("a link") << QStringList{"zentik2", "https://example.org/designer.html#%24F00Red"}
                                << "$F00Red";
        // A shell splits at an unquoted space, so the words after the program's name are joined
        // again with one space between them.
        QTest::newRow("a code the shell split")
            << QStringList{"zentik2", "$F00Red", "Blue"} << "$F00Red Blue";
        QTest::newRow("nothing") << QStringList{"zentik2"} << "Ввȩдитȩ ηик";
    }
    void theCommandLineStartsWithItsCodeOrLink() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, code);
        // With no code given, startingDesign() returns nothing and no load is tried, so the
        // starting nickname stays and no note about a missing code is caused.
        if (const std::optional<QString> start = designer::startingDesign(arguments))
            d.window->loadNickCode(*start, designer::DesignerWindow::CodeSource::CommandLine);
        QCOMPARE(d.Code(), code);
    }

    void aCommandLineWithoutANicknameSaysSoAndNotTheClipboard() {
        // The same text as the clipboard test's second row; the source passed here decides which
        // place the note blames.
        d.window->loadNickCode("$F00$i", designer::DesignerWindow::CodeSource::CommandLine);
        QCOMPARE(d.Code(), QString("Ввȩдитȩ ηик"));
        QVERIFY(Note()->isVisible());
        QCOMPARE(Note()->toolTip(), QString("В командной строке нет кода ника"));
    }
};

ZENTIK_WINDOW_TEST_MAIN(LoadCodeTest)
#include "load_code_test.moc"
