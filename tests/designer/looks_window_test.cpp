// The looks panel in the real window: the seventh operation shows its tiles; a click, Enter or Space
// colours the nickname with a look as one step, Shift fits it into 45, and the gradient panel then
// holds the look's stops.
#include "designer/controls/look_tile.h"
#include "model/looks.h"
#include "support/designer_fixture.h"
#include "support/fake_measurer.h"
#include "support/qt_test_main.h"

#include <QAction>
#include <QMenu>

using testing_support::SelectAllAndType;
using testing_support::ShownDesign;

namespace {

// Counted from zero, so the seventh operation is 6, while the tiles and looks below are counted
// from 1.
constexpr int LooksItem = 6;
// A nickname whose every look is over 45 unless fitted.
const QString LongName = "Longer nickname for looks";

} // namespace

// Expected colours are worked out before the click or key that should produce them, because
// ColorsOfLook() starts from the window's design as it is at that moment.
class LooksWindowTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    designer::LookTile* Tile(int k) {
        return d.Control<designer::LookTile>("lookTile" + QByteArray::number(k));
    }
    // Turns the tile's number into an index, so LookOf(1) is Looks()[0]. k must be at least 1: 0
    // would wrap round to the largest std::size_t.
    const model::Look& LookOf(int k) { return model::Looks()[static_cast<std::size_t>(k - 1)]; }
    std::vector<model::Color> Colors() {
        std::vector<model::Color> colors;
        for (int i = 1; i <= d.design().Length(); ++i)
            colors.push_back(d.SlotColor(i));
        return colors;
    }
    // The colours the look gives the nickname as it stands, worked out on a design of its own.
    std::vector<model::Color> ColorsOfLook(int k, bool fitted) {
        testing_support::FakeMeasurer measurer; // codes and fits do not depend on widths
        model::NickDesign design(measurer, u"");
        // Restoring a snapshot gives the separate design the window's nickname and settings, so
        // applying the look here leaves the window and its history alone.
        design.Restore(d.design().Snapshot());
        design.ApplyLook(LookOf(k).design, fitted);
        std::vector<model::Color> colors;
        for (int i = 1; i <= design.Length(); ++i)
            colors.push_back(design.ColorOf(i));
        return colors;
    }
    // The stops the gradient panel shows: as many swatches as its variant names, and their colours.
    std::vector<model::Color> GradientStops() {
        std::vector<model::Color> stops;
        // Stops at the first hidden swatch, so three shown stops give swatches 6, 7 and 8.
        // isVisibleTo() is also false when a parent below the window is hidden, so the gradient
        // panel has to be the one on show.
        for (int k = 6; k <= 10 && d.Swatch(k)->isVisibleTo(d.window.get()); ++k)
            stops.push_back(d.Swatch(k)->color());
        return stops;
    }

private slots:
    void init() {
        QVERIFY(d.Open());
        d.ShowOperation(LooksItem);
    }
    void cleanup() { d.Close(); }

    void theSeventhItemShowsATileForEachLook() {
        QVERIFY(d.Control("looksPanel")->isVisible());
        const QRect panel = d.Control("looksPanel")->rect();
        for (int k = 1; k <= static_cast<int>(model::Looks().size()); ++k) {
            QVERIFY(Tile(k)->isVisible());
            // geometry() is in the coordinates of the tile's parent and rect() in the panel's own,
            // so the two compare directly while the tiles are direct children of the panel.
            QVERIFY(panel.contains(Tile(k)->geometry()));
            QVERIFY(!Tile(k)->accessibleName().isEmpty());
        }
    }

    void aClickAppliesTheLookAsOneStepAndTheGradientPanelTakesItsStops() {
        d.SetName(LongName);
        const ShownDesign before = d.Shown();
        const std::size_t steps = d.window->history().StepCount();
        const std::vector<model::Color> expected = ColorsOfLook(1, false);
        QTest::mouseClick(Tile(1), Qt::LeftButton);
        QCOMPARE(Colors(), expected);
        QCOMPARE(d.Name()->text(), LongName);
        QCOMPARE(d.window->history().StepCount(), steps + 1);
        d.ShowOperation(2);
        QCOMPARE(GradientStops(), model::StopColors(LookOf(1).design));
        // A single undo must restore all that Shown() took, although the gradient panel was opened
        // in between.
        QTest::keyClick(d.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.Shown(), before);
    }

    void shiftAndTheMenuApplyItFitted() {
        d.SetName(LongName);
        // Makes sure the name really needs fitting; with one that fits anyway, the length check
        // below would prove nothing.
        QVERIFY(!Tile(1)->fits());
        const std::vector<model::Color> expected = ColorsOfLook(1, true);
        QTest::mouseClick(Tile(1), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(Colors(), expected);
        QVERIFY(d.Code().size() <= 45);
        QVERIFY(d.Counter().endsWith(QString("(%1/45)").arg(d.Code().size())));

        d.PressResetPanelButton("resetAllButton");
        d.ShowOperation(LooksItem);
        // Worked out after the reset, so the second look is judged from the state the menu will
        // find, not from the first look's result.
        const std::vector<model::Color> second = ColorsOfLook(2, true);
        QVERIFY(
            testing_support::UseContextMenu(Tile(2), [](QMenu* menu) { menu->actions().at(1)->trigger(); }));
        QCOMPARE(Colors(), second);
    }

    void theTickFollowsTheNickname() {
        d.SetName("ab");
        QVERIFY(Tile(1)->fits());
        d.SetName(LongName);
        QVERIFY(!Tile(1)->fits());
        QVERIFY(Tile(1)->toolTip() != Tile(2)->toolTip());
    }

    void tabAndTheArrowsReachATileAndEnterAppliesIt() {
        d.SetName(LongName);
        d.Control("codeEdit")->setFocus();
        // The limit of four presses keeps the test from tabbing for ever when no tile takes the
        // focus; the comparison after the loop then fails instead.
        for (int presses = 0; presses < 4 && !qobject_cast<designer::LookTile*>(QApplication::focusWidget());
             ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Tile(1));
        QVERIFY(d.Control("lookTile1FocusRing")->isVisible());
        // Right leads from tile 1 to its neighbour 2, and Down from there to 7, five further on:
        // one row.
        QTest::keyClick(Tile(1), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Tile(7));
        const std::vector<model::Color> expected = ColorsOfLook(7, false);
        QTest::keyClick(Tile(7), Qt::Key_Return);
        QCOMPARE(Colors(), expected);
        const std::vector<model::Color> fitted = ColorsOfLook(7, true);
        QTest::keyClick(Tile(7), Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(Colors(), fitted);
    }
};

ZENTIK_WINDOW_TEST_MAIN(LooksWindowTest)
#include "looks_window_test.moc"
