// My looks in the real window: saved from the look editor or a ready-made tile through the name dialog,
// edited and saved over, renamed, deleted and brought back, scrolled to by the wheel, the keys, the bar
// and a finger, shared by two windows on one file, taken from a look's link, exported and imported; and
// nothing written where nothing was saved.
#include "designer/controls/look_tile.h"
#include "designer/look_name_dialog.h"
#include "designer/looks_transfer.h"
#include "designer/panels/looks_panel.h"
#include "designer/placement_and_colors.h"
#include "model/look_text.h"
#include "model/looks.h"
#include "model/my_looks.h"
#include "shared_ui/focus_ring.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointingDevice>
#include <QScrollBar>
#include <QToolButton>

using designer::LookNameDialog;
using designer::LookTile;
using testing_support::UseContextMenu;

namespace {

// Positions handed to ShowOperation. Some tests below pass 6 as a bare number, so a change in the
// order of the operations has to be followed there too.
constexpr int LooksItem = 6;
constexpr int LookEditorItem = 7;

// Expected texts go through the same translation contexts as the controls' own, so the comparisons
// hold in whichever language is installed. The key has to match the source text letter for letter,
// dots and quotes included, because translate hands back an unknown key unchanged.
QString looksText(const char* text) {
    return QCoreApplication::translate("designer::LooksPanel", text);
}
QString tileText(const char* text) {
    return QCoreApplication::translate("designer::LookTile", text);
}
QString editorText(const char* text) {
    return QCoreApplication::translate("designer::LookEditorPanel", text);
}

// count looks of mine, "Look 1" to "Look <count>", as a looks file holds them.
std::string looksFile(int count) {
    std::vector<model::MyLook> looks;
    // The second stop's blue is k * 8, so that looks differ in colour as well as in name and id.
    // It fits a byte up to k = 31 (248), and 32 would wrap to 0. The thirty looks used below end
    // at 240.
    for (int k = 1; k <= count; ++k)
        looks.push_back({model::LookIdOf(static_cast<std::uint64_t>(k)),
                         model::EvenLook(u"Look " + QString::number(k).toStdU16String(),
                                         {model::MakeColor(255, 0, 0),
                                          model::MakeColor(0, 0, static_cast<std::uint8_t>(k * 8))})});
    return model::WriteLooks(looks);
}

// A failed QVERIFY returns from this helper alone: the test is marked failed, but its caller runs
// on.
void write(const QString& path, const std::string& text) {
    QFile file(path);
    // WriteOnly on its own truncates, so nothing of a longer earlier file is left behind the new
    // text. The file is closed, and so flushed, when the QFile goes out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// A file that is not there reads as no looks. A size of 0 therefore doesn't prove that nothing was
// written, and the tests that need that list the folder instead.
std::vector<model::MyLook> looksIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return model::ReadLooks(file.readAll().toStdString()).looks;
}

// Takes the first action with exactly this text, or null. The callers that use the result
// unchecked rely on the item being in the menu.
QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Separators come out as "|", so comparing the list checks the grouping of the items as well as
// their order.
QStringList texts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("|") : action->text());
    return texts;
}

} // namespace

// Each test works the window in d through its controls, while scripted answers stand in for the
// name dialog and the file dialogs. Results are checked twice where it matters: on the tiles, and
// in the looks file read afresh from the disk.
class MyLooksWindowTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;
    // What the name dialog was asked and what the script answers: a name, or nothing to cancel.
    QList<LookNameDialog::Purpose> m_asked;
    // Filled in step with m_asked: the name the dialog was opened with, one for each asking.
    QStringList m_offered;
    // A queue taken from the front. With the queue empty the dialog's callback is not called at
    // all, while an empty string in it is passed on as the answer.
    QStringList m_names;
    QString m_chosenFile; // what the file dialogs answer

    // Tiles are numbered from 1: the ready-made ones are 1 to 10 and mine go on from 11 in the
    // order of the file. The numbers move up after a delete, so ask for a tile again after each
    // change instead of keeping its pointer.
    LookTile* Tile(int k) { return d.Control<LookTile>("lookTile" + QByteArray::number(k)); }
    designer::LooksPanel* Panel() { return d.Control<designer::LooksPanel>("looksPanel"); }
    QWidget* View() { return d.Control("lookTilesView"); }
    QScrollBar* Bar() { return d.Control<QScrollBar>("lookTilesScrollBar"); }
    QLabel* Note() { return d.Control<QLabel>("noteLabel"); }
    // Goes by isHidden, the tile's own flag, and not by isVisible, which would be false for every
    // tile while another operation is shown in place of the panel.
    int MyTiles() {
        int count = 0;
        for (LookTile* tile : d.window->findChildren<LookTile*>())
            count += tile->mine() && !tile->isHidden();
        return count;
    }
    // Whether the whole tile shows in the panel's window onto the tiles.
    bool Shows(QWidget* tile) {
        // The tile's rectangle is moved into the view's coordinates and must lie inside it
        // entirely, so a row cut by the edge does not count. This is geometry alone and says
        // nothing of whether the panel itself is visible.
        return View()->rect().contains(QRect(tile->mapTo(View(), QPoint(0, 0)), tile->size()));
    }
    // Puts the file in a new temporary folder before the window opens on it, so that the window
    // starts with these looks. The folder used before is removed with its contents.
    bool OpenWith(const std::string& file) {
        d.looksFolder = std::make_unique<QTemporaryDir>();
        write(d.LooksPath(), file);
        return Prepare(d.OpenOn(d.LooksPath()));
    }
    // The argument is the result of opening, so d.window is already the new window when the body
    // runs. The scripted answers belong to that window and have to be set again each time d is
    // opened.
    bool Prepare(bool opened) {
        if (!opened)
            return false;
        d.window->setLookNameAsker([this](QWidget*, LookNameDialog::Purpose purpose, const QString& name,
                                          std::function<void(const QString&)> named) {
            // The asking is recorded before it is answered, so a cancelled dialog leaves its trace
            // too. The answer is given within the call, which lets the tests check the result
            // right after the click.
            m_asked << purpose;
            m_offered << name;
            if (!m_names.isEmpty())
                named(m_names.takeFirst());
        });
        // The same path answers for export and for import, whatever the choice asked about, and it
        // is read at the time of the call. A test may therefore set m_chosenFile after the window
        // has opened, but before it triggers the menu item.
        d.window->setLooksFileChooser(
            [this](QWidget*, designer::LooksTransfer::Choice, const QString&) { return m_chosenFile; });
        return true;
    }
    // The name is queued before the click because the answer is taken during it. This suits an
    // editor whose look did not come from a tile of mine: otherwise the button opens a menu, as in
    // anEditedLookIsSavedOverMine, and the name would stay in the queue.
    void SaveFromEditor(const QString& name) {
        d.ShowOperation(LookEditorItem);
        m_names << name;
        QTest::mouseClick(d.Control("saveLookButton"), Qt::LeftButton);
    }
    // Opens the menu of tile k and triggers its item of that text.
    bool UseTileMenu(int k, const QString& text) {
        d.ShowOperation(LooksItem);
        // Tells a menu without the item from a menu that did not open; both make the result false.
        bool found = false;
        const bool opened = UseContextMenu(Tile(k), [&](QMenu* menu) {
            if (QAction* action = actionNamed(menu, text)) {
                found = true;
                // Triggering a disabled action does nothing, yet the item counts as found, so the
                // caller has to check the effect as well.
                action->trigger();
            }
        });
        return opened && found;
    }
    // Turns the wheel over the tiles by that many notches (up: positive). A wheel event a test sends goes
    // to its receiver alone, so the panel takes it, as it does when a tile passes it on.
    void Wheel(int notches) {
        const QPoint at = Panel()->rect().center();
        // Qt counts the wheel in eighths of a degree, and 120 is one notch of 15 degrees.
        // Wheel(-1) sends -120, which moves the tiles on by one row.
        QWheelEvent event(at, Panel()->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Panel(), &event);
    }

private slots:
    // Runs before every test, and before every row of a test with data. If it fails, QTest skips
    // the test itself, so no test starts without a window.
    void init() {
        m_asked.clear();
        m_offered.clear();
        m_names.clear();
        m_chosenFile.clear();
        QVERIFY(Prepare(d.Open()));
    }
    // Also runs after a failed test, and after aRunThatSavesNothingWritesNothing, which has closed
    // the window itself, so Close has to bear a second call.
    void cleanup() { d.Close(); }

    void aLookSavedFromTheEditorGetsATileAndIsInTheFile() {
        // The spaces round the name are there to be trimmed: the tile and the file both bear
        // "Sunrise".
        SaveFromEditor("  Sunrise ");
        QCOMPARE(m_asked, QList{LookNameDialog::Purpose::Save});
        // A ready-made look in the editor is offered under the name its tile bears.
        QVERIFY(UseTileMenu(4, tileText("Edit")));
        // The queued empty string reaches the window as the answer, and the tile count below shows
        // that an empty name saves nothing.
        SaveFromEditor(QString());
        m_names.clear();
        QCOMPARE(m_offered.last(), looksText("Fire"));
        QCOMPARE(MyTiles(), 1);
        QCOMPARE(Tile(11)->accessibleName(), QString("Sunrise"));
        // The group a screen reader names, round my looks' tiles.
        QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(Tile(11));
        QCOMPARE(tile->parent()->role(), QAccessible::Grouping);
        QCOMPARE(tile->parent()->text(QAccessible::Name), looksText("My looks"));
        const std::vector<model::MyLook> kept = looksIn(d.LooksPath());
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].look.name, std::u16string(u"Sunrise"));
        // A cancelled dialog saves nothing.
        SaveFromEditor(QString());
        m_names.clear();
        QCOMPARE(MyTiles(), 1);
    }

    void aReadyMadeLookIsSavedUnderTheNameGiven() {
        QVERIFY(UseTileMenu(2, tileText("Save as my look…")));
        QCOMPARE(m_offered, QStringList{looksText("Sunset")});
        QCOMPARE(looksIn(d.LooksPath()).size(), std::size_t(0)); // nothing answered yet
        m_names << "Evening";
        QVERIFY(UseTileMenu(2, tileText("Save as my look…")));
        const std::vector<model::MyLook> kept = looksIn(d.LooksPath());
        QCOMPARE(kept.size(), std::size_t(1));
        // Tile 2 is Looks()[1], counted from 0. What is kept has its stops put through
        // OnPositionGrains, so the ready-made design goes through it too before they are compared.
        QCOMPARE(kept[0].look.stops, model::OnPositionGrains(model::Looks()[1].design).stops);
        QCOMPARE(Tile(11)->accessibleName(), QString("Evening"));
        // Its tick follows the nickname, as the ready-made ones' do, once the edit has shown; a tick left
        // undecided while the panel was away, or its row out of sight, is decided when it shows.
        d.ShowOperation(6);
        d.SetName("ab");
        QCoreApplication::processEvents();
        // With five tiles to a row, tile 11 opens the third row while two rows show. Its tick is
        // still undecided here, although the short nickname turns out to fit once the row is
        // scrolled to.
        QVERIFY(!Tile(11)->fits());
        Panel()->scrollToRow(2);
        QTRY_VERIFY(Tile(11)->fits());
        d.SetName("Longer nickname for looks");
        QTRY_VERIFY(!Tile(11)->fits());
        d.ShowOperation(0);
        d.SetName("ab");
        // Lets the pending work run first, so that the check below shows the tick really was left
        // alone while the panel was away, and not merely that its turn had not come.
        QCoreApplication::processEvents();
        QVERIFY(!Tile(11)->fits());
        d.ShowOperation(6);
        // Checked without waiting: showing the panel has to decide the tick at once.
        QVERIFY(Tile(11)->fits());
    }

    void theMenusOfferWhatSuitsTheTile() {
        QStringList ready;
        QVERIFY(UseContextMenu(Tile(1), [&](QMenu* menu) {
            ready = texts(menu);
            // Inside the lambda a failed check leaves the lambda, not the test. With no looks of
            // mine there is nothing to export, so the item is there but disabled.
            QVERIFY(!actionNamed(menu, looksText("Export my looks…"))->isEnabled());
        }));
        const QStringList readyStart{tileText("Apply"), tileText("Apply fitted"), tileText("Edit"),
                                     tileText("Save as my look…")};
        QCOMPARE(ready.mid(0, 4), readyStart);
        // The start and the end of the menu are compared apart because the middle depends on the
        // build, which may or may not offer a link.
        QCOMPARE(ready.mid(ready.size() - 3),
                 (QStringList{"|", looksText("Export my looks…"), looksText("Import looks…")}));
        SaveFromEditor("Mine");
        d.ShowOperation(LooksItem);
        QStringList mine;
        QVERIFY(UseContextMenu(Tile(11), [&](QMenu* menu) {
            mine = texts(menu);
            QVERIFY(actionNamed(menu, looksText("Export my looks…"))->isEnabled());
        }));
        QCOMPARE(mine.mid(0, 5), (QStringList{tileText("Apply"), tileText("Apply fitted"), tileText("Edit"),
                                              tileText("Rename…"), tileText("Delete")}));
        // A look's link is offered where the build names the site a design's link goes to.
        const bool linked = d.window->findChild<QAction*>("copyLinkAction") != nullptr;
        QVERIFY(UseContextMenu(Tile(11), [&](QMenu* menu) {
            QAction* copy = actionNamed(menu, tileText("Copy look link"));
            QCOMPARE(copy != nullptr, linked);
            if (copy) {
                copy->trigger();
                // Only the part from '#' on is compared, so the test does not depend on which site
                // the build names.
                QVERIFY(QApplication::clipboard()->text().endsWith(
                    '#' +
                    QString::fromStdString(model::LookLinkFragment(looksIn(d.LooksPath()).at(0).look))));
            }
        }));
        QStringList free;
        // Away from the tiles the menu holds just these two items, with no separator left over in
        // front.
        QVERIFY(UseContextMenu(Panel(), [&](QMenu* menu) { free = texts(menu); }));
        QCOMPARE(free, (QStringList{looksText("Export my looks…"), looksText("Import looks…")}));
    }

    void anEditedLookIsSavedOverMine() {
        SaveFromEditor("Sunrise");
        QVERIFY(UseTileMenu(11, tileText("Edit")));
        QVERIFY(d.Control("lookEditorPanel")->isVisible());
        // As saved, "Save “Sunrise”" has nothing to save.
        QTest::mouseClick(d.Control("saveLookButton"), Qt::LeftButton);
        // The click returns with the menu still open, so it can be picked up as the active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QString saveOver = editorText("Save “%1”").arg("Sunrise");
        QCOMPARE(texts(menu), (QStringList{saveOver, editorText("Save as my look…")}));
        QVERIFY(!menu->actions().at(0)->isEnabled());
        // Closed before the next click, so that the active popup found then is the second menu and
        // not this one.
        menu->close();
        testing_support::PickItem(d.Control<QComboBox>("blendBox"), 1); // OKLab
        QTest::mouseClick(d.Control("saveLookButton"), Qt::LeftButton);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu && menu->actions().at(0)->isEnabled());
        menu->actions().at(0)->trigger();
        // Triggering an action from code does not close its menu, as a click would.
        menu->close();
        const std::vector<model::MyLook> kept = looksIn(d.LooksPath());
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].look.blend, model::Blend::Oklab);
        QCOMPARE(kept[0].look.name, std::u16string(u"Sunrise"));
        QCOMPARE(m_asked.size(), 1); // saving over asks no name
    }

    void tilesMadeAgainLeaveNothingBehind() {
        // Counts the focus rings in the whole window. Tiles of mine are made anew as the looks
        // change, and a ring outliving its tile would show here as one too many.
        const auto marks = [this] { return d.window->findChildren<shared_ui::FocusRing*>().size(); };
        const qsizetype before = marks();
        for (int k = 0; k < 3; ++k)
            SaveFromEditor("Mark");
        QVERIFY(UseTileMenu(12, tileText("Delete")));
        // Three saved and one deleted leaves two tiles with a ring each. The count is waited for,
        // because rings no longer needed may go a little later than their tiles.
        QTRY_COMPARE(marks(), before + 2);
        QCOMPARE(d.window->findChildren<LookTile*>().size(), 12);
    }

    void aLookIsRenamed() {
        SaveFromEditor("Sunrise");
        // Queued before the menu is used, since the dialog is answered while the action is being
        // triggered.
        m_names << "Dusk";
        QVERIFY(UseTileMenu(11, tileText("Rename…")));
        QCOMPARE(m_asked.last(), LookNameDialog::Purpose::Rename);
        QCOMPARE(m_offered.last(), QString("Sunrise"));
        QCOMPARE(Tile(11)->accessibleName(), QString("Dusk"));
        QCOMPARE(looksIn(d.LooksPath()).at(0).look.name, std::u16string(u"Dusk"));
    }

    void aDeletedLookComesBackFromTheNotesLink() {
        SaveFromEditor("First");
        SaveFromEditor("Second");
        QVERIFY(UseTileMenu(11, tileText("Delete")));
        QCOMPARE(MyTiles(), 1);
        QCOMPARE(Tile(11)->accessibleName(), QString("Second"));
        QVERIFY(Note()->isVisible());
        QVERIFY(Note()->text().contains(looksText("Bring back")));
        // The link is a stop of Tab, and Enter follows it.
        QVERIFY(testing_support::Activate(d.window.get()));
        d.Control("codeEdit")->setFocus();
        // Going back from the code field must land on the note, which pins the note's place just
        // before it in the order of Tab.
        QTest::keyClick(d.Control("codeEdit"), Qt::Key_Backtab);
        QCOMPARE(d.window->focusWidget(), Note());
        QTest::keyClick(Note(), Qt::Key_Return);
        QCOMPARE(MyTiles(), 2);
        // The look returns to its old place, ahead of "Second", and not to the end of the list.
        QCOMPARE(Tile(11)->accessibleName(), QString("First"));
        QCOMPARE(looksIn(d.LooksPath()).size(), std::size_t(2));
        QVERIFY(!Note()->isVisible()); // the offer taken
    }

    void withoutMyLooksThePanelIsAsItWas() {
        d.ShowOperation(LooksItem);
        QVERIFY(!Bar()->isVisible());
        // All ten ready-made tiles must stand, in the panel's coordinates, exactly where the
        // design puts them, so the scrolling view may not shift them by a pixel.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(QRect(Tile(k)->mapTo(Panel(), QPoint(0, 0)), Tile(k)->size()),
                     designer::designedRect(model::DesignedPlaceOf("lookTile" + std::to_string(k))));
        Wheel(-1);
        QCOMPARE(Panel()->firstRowShown(), 0);
        QVERIFY(Shows(Tile(1)) && Shows(Tile(10)));
        QCOMPARE(MyTiles(), 0);
    }

    void thirtyLooksScrollByTheWheelTheKeysAndTheBar() {
        QVERIFY(OpenWith(looksFile(30)));
        d.ShowOperation(LooksItem);
        QCOMPARE(MyTiles(), 30);
        QVERIFY(Bar()->isVisible());
        QCOMPARE(Bar()->maximum(), 6); // eight rows, two shown
        QVERIFY(!Shows(Tile(11)));
        Wheel(-1);
        QCOMPARE(Panel()->firstRowShown(), 1);
        // Row r, counted from 0, holds tiles 5r + 1 to 5r + 5. With row 1 first, rows 1 and 2
        // show, which is tiles 6 to 15.
        QVERIFY(Shows(Tile(6)) && Shows(Tile(15)) && !Shows(Tile(5)) && !Shows(Tile(16)));
        // Ten notches from row 1 would pass the end, so the panel stops at its last position, 6.
        // Three notches back from there give 3.
        Wheel(-10);
        QCOMPARE(Panel()->firstRowShown(), 6);
        Wheel(3);
        QCOMPARE(Panel()->firstRowShown(), 3);

        // Tab goes on from the ready-made tiles to mine, and the one it reaches shows.
        Panel()->scrollToRow(0);
        QVERIFY(testing_support::Activate(d.window.get()));
        Tile(10)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Tile(10), Qt::Key_Tab);
        QCOMPARE(d.window->focusWidget(), Tile(11));
        QVERIFY(Shows(Tile(11)));
        // The arrows move among all the tiles, and the one they reach shows.
        Tile(5)->setFocus(Qt::TabFocusReason);
        QCOMPARE(Panel()->firstRowShown(), 0);
        // Down keeps the column and adds five: 5, 10, 15, 20, 25. Tile 25 is in row 4, and the
        // panel scrolls just far enough to show it as the lower of two rows, hence first row 3.
        for (int k = 0; k < 4; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Tile(25));
        QVERIFY(Shows(Tile(25)));
        QCOMPARE(Panel()->firstRowShown(), 3);
        // Each key starts from the tile the one before it reached, so the order matters. A page is
        // two rows, ten tiles: 25 to 35, then End to 40, back to 30, and Home to 1, where Left has
        // nowhere to go.
        const std::pair<Qt::Key, int> keys[] = {{Qt::Key_PageDown, 35},
                                                {Qt::Key_End, 40},
                                                {Qt::Key_PageUp, 30},
                                                {Qt::Key_Home, 1},
                                                {Qt::Key_Left, 1}};
        for (const auto& [key, tile] : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget(), Tile(tile));
            QVERIFY(Shows(Tile(tile)));
        }

        // The bar dragged down to its end shows the last rows.
        QWidget* bar = Bar();
        // Home has left the tiles at row 0, so the bar's handle is at the top, where this press
        // takes hold of it. The drag ends 20 pixels below the bar to check that it stops at the
        // last row.
        const QPoint top(2, 3);
        QTest::mousePress(bar, Qt::LeftButton, {}, top);
        QTest::mouseMove(bar, QPoint(2, bar->height() + 20));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(2, bar->height() + 20));
        QCOMPARE(Panel()->firstRowShown(), 6);
        QVERIFY(Shows(Tile(40)));
    }

    void aFingerDragsTheTilesByWholeRowsAndATapApplies() {
        QVERIFY(OpenWith(looksFile(30)));
        d.ShowOperation(LooksItem);
        // The caller owns a device made by createTouchDevice. It is held here so that it outlasts
        // every touch event sent below.
        const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
        QPointingDevice* finger = device.get();
        const QPoint start = View()->rect().center() + QPoint(0, 10);
        QTest::touchEvent(d.window.get(), finger).press(0, start, View());
        // The finger moves in ten steps of 5 pixels, as a real drag does, instead of one jump.
        // Each touchEvent sequence is sent when the temporary is destroyed at the end of its
        // statement.
        for (int y = 5; y <= 50; y += 5)
            QTest::touchEvent(d.window.get(), finger).move(0, start - QPoint(0, y), View());
        QTest::touchEvent(d.window.get(), finger).release(0, start - QPoint(0, 50), View());
        QCOMPARE(Panel()->firstRowShown(), 2);
        // A tap on a tile of mine applies its look.
        const QString code = d.Code();
        QVERIFY(Shows(Tile(11)));
        // After the drag, row 2 is at the top and tile 11 is its first tile. The position is
        // worked out in the view's coordinates because the touches are sent relative to the view.
        const QPoint onTile = Tile(11)->mapTo(View(), Tile(11)->rect().center());
        QTest::touchEvent(d.window.get(), finger).press(0, onTile, View());
        QTest::touchEvent(d.window.get(), finger).release(0, onTile, View());
        QVERIFY(d.Code() != code);
        // The tap must not be taken for a drag: the rows stay where they were.
        QCOMPARE(Panel()->firstRowShown(), 2);
    }

    void aSecondWindowOnTheFileSeesTheFirstOnesSave() {
        testing_support::DesignerFixture other;
        QVERIFY(other.OpenOn(d.LooksPath()));
        SaveFromEditor("Shared");
        // The second window learns of the save in its own time, and tile 11 does not exist there
        // until then. The search is therefore made again on each try.
        QTRY_COMPARE(other.window->findChild<LookTile*>("lookTile11") != nullptr, true);
        QCOMPARE(other.Control<LookTile>("lookTile11")->accessibleName(), QString("Shared"));
    }

    void aLookLinkOnTheClipboardIsAppliedAndOfferedForSaving() {
        const model::LookDesign look = model::EvenLook(
            u"Linked", {model::MakeColor(0, 255, 0), model::MakeColor(255, 0, 255)}, model::Blend::Oklch);
        d.SetName("Linked look here");
        d.LoadCode("https://example.org/designer.html#" +
                   QString::fromStdString(model::LookLinkFragment(look)));
        QVERIFY(Note()->isVisible());
        QVERIFY(Note()->text().contains(looksText("Save to my looks")));
        QCOMPARE(d.SlotColor(1), model::MakeColor(0, 255, 0));
        QCOMPARE(looksIn(d.LooksPath()).size(), std::size_t(0)); // nothing saved by itself
        // Stronger than the check above it, which would also pass for a file written with no looks
        // in it: here the folder has to be empty.
        QCOMPARE(QDir(d.looksFolder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        // Stands in for a click on the note's link by emitting the label's signal with the link's
        // target.
        emit Note()->linkActivated("offer");
        const std::vector<model::MyLook> kept = looksIn(d.LooksPath());
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept[0].look, model::OnPositionGrains(look));
        QCOMPARE(MyTiles(), 1);
    }

    void exportedLooksImportIntoAnEmptyFile() {
        QVERIFY(OpenWith(looksFile(3)));
        // Read before the window is opened again below, when LooksPath stands for an empty set of
        // looks.
        const std::vector<model::MyLook> exported = looksIn(d.LooksPath());
        QTemporaryDir folder;
        m_chosenFile = folder.filePath("my-looks.json");
        QVERIFY(UseTileMenu(11, looksText("Export my looks…")));
        QVERIFY(QFile::exists(m_chosenFile));
        QVERIFY(Prepare(d.Open()));
        QCOMPARE(MyTiles(), 0);
        QVERIFY(UseTileMenu(1, looksText("Import looks…")));
        // Whole MyLook values are compared, in order, so the trip through the exported file may
        // not lose or reorder anything their equality covers.
        QCOMPARE(looksIn(d.LooksPath()), exported);
        QCOMPARE(MyTiles(), 3);
        QVERIFY(Note()->text().contains("3"));
    }

    void aFileNotReadWholeIsSetAsideWithANoteAndItsLooksKept() {
        // The second look's last stop is out of range.
        std::string broken = looksFile(2);
        // Searching from the end finds the last stop of the second look, so the first look stays
        // whole and is the one to be kept.
        const std::size_t last = broken.rfind("\"position\": 1}");
        QVERIFY(last != std::string::npos);
        // The piece replaced is 14 characters long, and so is the new one, so the text stays well
        // formed JSON with just the one value out of range.
        broken.replace(last, 14, "\"position\": 9}");
        QVERIFY(OpenWith(broken));
        QCOMPARE(MyTiles(), 1);
        QCOMPARE(Tile(11)->accessibleName(), QString("Look 1"));
        const QStringList aside =
            QDir(d.looksFolder->path()).entryList({"looks.json.unreadable-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(QDir(d.looksFolder->path()).filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The file set aside must be the broken text byte for byte, so that nothing the reader
        // could not take is lost. The looks file itself now holds the one good look.
        QCOMPARE(kept.readAll().toStdString(), broken);
        QCOMPARE(looksIn(d.LooksPath()).size(), std::size_t(1));
        QVERIFY(Note()->isVisible());
        // The note names where it went, whole in its tooltip.
        QVERIFY2(Note()->toolTip().contains(aside.first()), qPrintable(Note()->toolTip()));
    }

    void theLooksFileOfThePageImportsAndExportsByteForByte() {
        QFile fixture(":/fixtures/my-looks.json");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray pages = fixture.readAll();
        QTemporaryDir folder;
        m_chosenFile = folder.filePath("my-looks.json");
        write(m_chosenFile, pages.toStdString());
        QVERIFY(Prepare(d.Open()));
        QVERIFY(UseTileMenu(1, looksText("Import looks…")));
        QCOMPARE(MyTiles(), 3);
        QCOMPARE(Tile(13)->accessibleName(), QString::fromUtf8("Радуга 🌈 из десяти"));
        // Removed so that the file read below can have come from the export alone, and not be the
        // copy the import was made from.
        QFile::remove(m_chosenFile);
        QVERIFY(UseTileMenu(11, looksText("Export my looks…")));
        QFile exported(m_chosenFile);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(), pages);
    }

    void whatCannotBeExportedOrImportedIsSaid_data() {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QByteArray>("file"); // what the chosen file holds; "missing": none
        QTest::addColumn<QString>("said");
        const QString over = looksText("nothing imported: the file is over 1 MB");
        // The limit itself is allowed: 1048577 bytes are refused for their size, while the next
        // row's 1048576 get past that check and are refused for their content.
        QTest::newRow("over 1 MB") << false << QByteArray(1024 * 1024 + 1, ' ') << over;
        QTest::newRow("1 MB, not a looks file")
            << false << QByteArray(1024 * 1024, ' ') << looksText("nothing imported: it is not a looks file");
        QTest::newRow("missing") << false << QByteArray("missing")
                                 << looksText("nothing imported: it is not a looks file");
        // The message goes on with a path and the system's own error text, which vary, so section
        // keeps just the part before "%1".
        QTest::newRow("a folder that is not there")
            << true << QByteArray("missing")
            << looksText("the looks could not be exported to %1: %2").section("%1", 0, 0);
    }
    void whatCannotBeExportedOrImportedIsSaid() {
        QFETCH(bool, exporting);
        QFETCH(QByteArray, file);
        QFETCH(QString, said);
        QVERIFY(OpenWith(looksFile(1)));
        QTemporaryDir folder;
        // The folder in the exporting path is never made, so opening the file for writing has to
        // fail.
        m_chosenFile = folder.filePath(exporting ? "no-such-folder/my-looks.json" : "chosen.json");
        if (file != "missing") {
            QFile chosen(m_chosenFile);
            QVERIFY(chosen.open(QIODevice::WriteOnly));
            chosen.write(file);
        }
        QVERIFY(UseTileMenu(1, exporting ? looksText("Export my looks…") : looksText("Import looks…")));
        QVERIFY(Note()->isVisible());
        // The tooltip is searched because it holds the note's text whole. Both sides are
        // lowercased, since the note may start with a capital, and the expected part is trimmed of
        // the space left in front of "%1".
        QVERIFY2(Note()->toolTip().toLower().contains(said.toLower().trimmed()),
                 qPrintable(Note()->toolTip()));
        // The look that was there before is still there: neither a refused import nor a failed
        // export touches the looks file.
        QCOMPARE(looksIn(d.LooksPath()).size(), std::size_t(1));
    }

    void aRunThatSavesNothingWritesNothing() {
        d.SetName("Nothing to keep");
        QTest::mouseClick(Tile(1), Qt::LeftButton);
        d.ShowOperation(LookEditorItem);
        QVERIFY(UseTileMenu(3, tileText("Edit")));
        m_names.clear();
        SaveFromEditor(QString()); // cancelled
        m_names.clear();
        // Closed before the folder is listed, so that a file written on closing would be caught as
        // well. Hidden entries are listed too.
        d.Close();
        QCOMPARE(
            QDir(d.looksFolder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList());
    }

    void theNameDialogTakesOneToFortyCharacters() {
        LookNameDialog dialog(LookNameDialog::Purpose::Rename, "Old", d.window.get());
        QCOMPARE(dialog.windowTitle(),
                 QCoreApplication::translate("designer::LookNameDialog", "Rename look"));
        auto* field = dialog.findChild<QLineEdit*>("lookNameField");
        auto* ok = dialog.findChild<QPushButton*>("lookNameOkButton");
        QCOMPARE(ok->text(), QCoreApplication::translate("designer::LookNameDialog", "Rename"));
        QVERIFY(ok->isEnabled());
        field->clear();
        QVERIFY(!ok->isEnabled());
        // Spaces alone do not count as a name, so the button stays off although the field is not
        // empty.
        testing_support::TypeText(field, "   ");
        QVERIFY(!ok->isEnabled());
        // Forty characters of any script, an emoji one of them, and not one more.
        const QString forty = QString("Закат🌅ок").repeated(5);
        // The piece is eight characters, five times over. Counted in UTF-16 units it would be 45,
        // because each emoji takes two, so the field's limit has to go by code points.
        QCOMPARE(forty.toUcs4().size(), 40);
        field->clear();
        field->insert(forty);
        // One character past the limit is refused, and the forty already there stay as they are.
        field->insert("x");
        QCOMPARE(field->text(), forty);
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.name(), forty.trimmed());
    }
};

ZENTIK_WINDOW_TEST_MAIN(MyLooksWindowTest)
#include "my_looks_window_test.moc"
