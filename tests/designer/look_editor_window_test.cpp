// The look editor in the real window, driven as a person would: a click on the bar adds a stop without
// changing the nickname, Delete removes the chosen stop, a drag is one step of the history, the keyboard
// alone does everything, and a screen reader hears each marker as a slider.
#include "designer/controls/look_bar.h"
#include "designer/controls/look_tile.h"
#include "designer/controls/stop_marker.h"
#include "model/looks.h"
#include "shared_ui/color_convert.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include <QAccessible>
#include <QMenu>

using testing_support::UseContextMenu;

namespace {

// Row of operationBox that shows the look editor, counted from 0; the tile test compares it with
// currentIndex().
constexpr int LookEditorItem = 7;
const model::Color Red = model::MakeColor(255, 0, 0);
const model::Color Blue = model::MakeColor(0, 0, 255);
const model::Color Green = model::MakeColor(0, 255, 0);

} // namespace

// One fixture serves all the tests: Qt Test runs init() before and cleanup() after each, so every
// test starts with a newly opened window, a red-to-blue nickname and the editor showing. Input
// goes in through the bar and the markers; results are read back from the design, its code and the
// history.
class LookEditorWindowTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    designer::LookBar* Bar() { return d.Control<designer::LookBar>("lookBar"); }
    // Markers count from 1 and stops from 0, so Marker(2) stands for Look().stops[1]. The numbers
    // follow the order on the bar, so a stop dragged past another is found under a new number.
    designer::StopMarker* Marker(int k) {
        return d.Control<designer::StopMarker>("lookStop" + QByteArray::number(k));
    }
    // A look must be current, since it is dereferenced here. The tests call this only after an
    // edit on the bar or a marker, or after a tile's Edit; the opening test reads the stops from
    // the markers instead.
    const model::LookDesign& Look() { return *d.design().CurrentLook(); }
    std::vector<double> Positions() {
        std::vector<double> positions;
        for (const model::LookStop& stop : Look().stops)
            positions.push_back(stop.position);
        return positions;
    }
    // Asks for every marker up to MaxLookStops, so each must exist by name even while its stop
    // doesn't; unused ones count as hidden.
    int ShownMarkers() {
        int shown = 0;
        for (int k = 1; k <= static_cast<int>(model::MaxLookStops); ++k)
            shown += Marker(k)->isVisible() ? 1 : 0;
        return shown;
    }
    // The point of a marker's widget over the bar's point at that fraction of its width.
    QPoint OverBar(QWidget* widget, double position) {
        // Going through global coordinates lets the target be the bar itself or a marker, whose
        // own area the point may lie outside. On a bar 300 pixels wide, 0.3 gives x = 90.
        return widget->mapFromGlobal(Bar()->mapToGlobal(QPoint(qRound(position * Bar()->width()), 7)));
    }
    void ClickBar(double position) { QTest::mouseClick(Bar(), Qt::LeftButton, {}, OverBar(Bar(), position)); }
    // The key goes to whatever has the focus, so some widget must hold it when this is called.
    void Undo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }

private slots:
    void init() {
        QVERIFY(d.Open());
        d.PaintTwoStopGradient("Look editor nickname", Red, Blue);
        d.ShowOperation(LookEditorItem);
    }
    void cleanup() { d.Close(); }

    void opensOnTheGradientAndShowsAMarkerUnderEachStop() {
        QVERIFY(d.Control("lookEditorPanel")->isVisible());
        QCOMPARE(ShownMarkers(), 2);
        QCOMPARE(Marker(1)->stop().color, Red);
        QCOMPARE(Marker(2)->stop().color, Blue);
        QVERIFY(Marker(1)->chosen() && !Marker(2)->chosen());
        // A marker's centre stands under its stop on the bar.
        for (int k : {1, 2}) {
            const QPoint centre = Marker(k)->mapTo(d.window.get(), QPoint(Marker(k)->width() / 2, 0));
            const double position = Marker(k)->stop().position;
            const int under = Bar()->mapTo(d.window.get(), QPoint(qRound(position * Bar()->width()), 0)).x();
            // Half the marker's width and the stop's place on the bar are each rounded to whole
            // pixels, hence the tolerance of one.
            QVERIFY(std::abs(centre.x() - under) <= 1);
        }
    }

    void aClickOnTheBarAddsAChosenStopThereAndTheCodeStays() {
        const QString code = d.Code();
        const std::size_t steps = d.window->history().StepCount();
        ClickBar(0.3);
        QCOMPARE(ShownMarkers(), 3);
        // A click lands on a whole pixel, so the position can be off by up to a pixel's share of
        // the width.
        QVERIFY(std::abs(Positions()[1] - 0.3) < 1.0 / Bar()->width());
        QVERIFY(Marker(2)->chosen());
        // Looked up at the position the stop really got, not at 0.3. A stop with the colour
        // already blended there leaves the painted letters as they were, which is why the code
        // stays while the history still grows.
        QCOMPARE(Marker(2)->stop().color, model::LookColorAt(Look(), Positions()[1]));
        QCOMPARE(d.Code(), code);
        QCOMPARE(d.window->history().StepCount(), steps + 1);
        QCOMPARE(d.Control<QLabel>("lookStopCountLabel")->text(), QString("Точек: 3"));
    }

    void deleteRemovesTheChosenStopButNeverTheLastTwo() {
        ClickBar(0.3);
        ClickBar(0.6);
        QCOMPARE(QApplication::focusWidget(), Marker(3)); // the new stop's marker takes the keys
        // The stops are 0, 0.3, 0.6 and 1, so the third marker is the one at 0.6, and deleting it
        // leaves 0.3 at index 1.
        QTest::keyClick(Marker(3), Qt::Key_Delete);
        QCOMPARE(Positions().size(), std::size_t(3));
        QVERIFY(std::abs(Positions()[1] - 0.3) < 0.01);
        QCOMPARE(QApplication::focusWidget(), Marker(2)); // the stop before is chosen
        QVERIFY(Marker(2)->chosen());
        QTest::keyClick(Marker(2), Qt::Key_Backspace);
        QCOMPARE(Positions(), (std::vector<double>{0, 1}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(Positions(), (std::vector<double>{0, 1}));
        QCOMPARE(ShownMarkers(), 2);
    }

    void aDragIsOneStepThatUndoTakesBackWhole() {
        ClickBar(0.3);
        ClickBar(0.6);
        // A copy, because Look() returns a reference and the drag is about to change the design.
        const model::LookDesign before = Look();
        const QString code = d.Code();
        const std::size_t steps = d.window->history().StepCount();
        // The stop at 0.3, dragged on through the one at 0.6.
        designer::StopMarker* marker = Marker(2);
        QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(6, 8));
        // OverBar is worked out again for each move, so the point stays right on the bar even if
        // the marker has shifted since the last one.
        for (double position : {0.35, 0.45, 0.55, 0.65, 0.8})
            QTest::mouseMove(marker, OverBar(marker, position));
        QTest::mouseRelease(marker, Qt::LeftButton, {}, OverBar(marker, 0.8));
        // The stops go from 0, 0.3, 0.6, 1 to 0, 0.6, 0.8, 1: the dragged one moves from index 1
        // to 2 and is then chosen as Marker(3).
        QVERIFY(std::abs(Positions()[2] - 0.8) < 0.01);
        QVERIFY(std::abs(Positions()[1] - 0.6) < 0.01);
        QVERIFY(Marker(3)->chosen());
        QVERIFY(d.Code() != code);
        QCOMPARE(d.window->history().StepCount(), steps + 1);
        Undo();
        QCOMPARE(Look(), before);
        QCOMPARE(d.Code(), code);
    }

    void theKeyboardAloneMovesRecoloursAddsAndRemovesStops() {
        d.Control("codeEdit")->setFocus();
        // The limit of eight presses ends the loop if Tab never reaches the bar; the comparison
        // after it then fails.
        for (int presses = 0; presses < 8 && QApplication::focusWidget() != Bar(); ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Bar());
        QTest::keyClick(Bar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Marker(1));
        // An arrow moves the stop by 0.01 and Shift with an arrow by 0.1, so 0.01 + 0.01 + 0.1 =
        // 0.12. Left and PageDown then take off 0.01 and 0.1, leaving 0.01.
        QTest::keyClick(Marker(1), Qt::Key_Right);
        QTest::keyClick(Marker(1), Qt::Key_Up);
        QTest::keyClick(Marker(1), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(Positions()[0], 0.12);
        QTest::keyClick(Marker(1), Qt::Key_Left);
        QTest::keyClick(Marker(1), Qt::Key_PageDown);
        QCOMPARE(Positions()[0], 0.01);
        QTest::keyClick(Marker(1), Qt::Key_End);
        QCOMPARE(Positions()[0], 1.0); // as far as its neighbour
        QTest::keyClick(Marker(1), Qt::Key_Home);
        QCOMPARE(Positions()[0], 0.0);

        // The answer must be in place before Return opens the chooser.
        d.colors.Accept(Green);
        QTest::keyClick(Marker(1), Qt::Key_Return);
        QCOMPARE(d.colors.OpenedOn(), Red); // the chooser opens at the stop's colour
        QCOMPARE(Look().stops[0].color, Green);
        QVERIFY(d.Code().startsWith("$0F0"));

        QTest::keyClick(Marker(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Marker(2));
        QVERIFY(Marker(2)->chosen());
        QTest::keyClick(Marker(2), Qt::Key_Backtab);
        QTest::keyClick(Marker(1), Qt::Key_Backtab);
        QTest::keyClick(Bar(), Qt::Key_Return); // a stop where there is most room: the middle
        QCOMPARE(Positions(), (std::vector<double>{0, 0.5, 1}));
        QCOMPARE(QApplication::focusWidget(), Marker(2));
        // Takes the middle stop from 0.5 to 0.4, so the gaps are 0.4 and 0.6 wide and the next
        // stop goes into the right one, at 0.7.
        QTest::keyClick(Marker(2), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(Marker(2), Qt::Key_Backtab);
        QTest::keyClick(Marker(1), Qt::Key_Backtab);
        QTest::keyClick(Bar(), Qt::Key_Space); // now between 0.4 and the end
        // Vectors compare their doubles with ==, so these positions must come out exactly, unlike
        // the single doubles above, which QCOMPARE compares with a small tolerance.
        QCOMPARE(Positions(), (std::vector<double>{0, 0.4, 0.7, 1}));
        QCOMPARE(QApplication::focusWidget(), Marker(3));
        QTest::keyClick(Marker(3), Qt::Key_Delete);
        QTest::keyClick(Marker(2), Qt::Key_Delete);
        QCOMPARE(Positions(), (std::vector<double>{0, 1}));

        // The blend's drop-down is next after the last marker.
        QTest::keyClick(Marker(1), Qt::Key_Tab);
        QTest::keyClick(Marker(2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.Control("blendBox"));
        const QString classic = d.Code();
        QTest::keyClick(d.Control("blendBox"), Qt::Key_Down);
        QCOMPARE(Look().blend, model::Blend::Oklab);
        QVERIFY(d.Code() != classic);
    }

    void aScreenReaderHearsEachMarkerAsASliderWithItsPositionAndColour() {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Bar());
        QVERIFY(!bar->text(QAccessible::Name).isEmpty());
        QVERIFY(bar->text(QAccessible::Description).contains("щелчок", Qt::CaseInsensitive));
        Marker(1)->setFocus(Qt::TabFocusReason);
        // One page step takes the first stop from 0 to 0.1. Assistive technology gets it in
        // percent, so 10 here is 0.1 in the model, and the 25 set below becomes 0.25.
        QTest::keyClick(Marker(1), Qt::Key_PageUp);
        QAccessibleInterface* marker = QAccessible::queryAccessibleInterface(Marker(1));
        QCOMPARE(marker->role(), QAccessible::Slider);
        QCOMPARE(marker->text(QAccessible::Name), QString("Точка 1 из 2"));
        QAccessibleValueInterface* value = marker->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), 10.0);
        QCOMPARE(value->minimumValue().toDouble(), 0.0);
        QCOMPARE(value->maximumValue().toDouble(), 100.0);
        QCOMPARE(marker->text(QAccessible::Value), QString("10 %"));
        QCOMPARE(marker->text(QAccessible::Description), QString("$F00"));
        // Assistive technology may set the value too: the model places the stop.
        value->setCurrentValue(25.0);
        QCOMPARE(Positions()[0], 0.25);
    }

    void theMarkersMenuRecoloursAndRemoves() {
        ClickBar(0.5);
        d.colors.Accept(Green);
        // Entries are picked by place: 0 recolours and 1 removes, so reordering the marker's menu
        // breaks this test.
        QVERIFY(UseContextMenu(Marker(1), [](QMenu* menu) { menu->actions().at(0)->trigger(); }));
        QCOMPARE(Look().stops[0].color, Green);
        QVERIFY(UseContextMenu(Marker(3), [](QMenu* menu) { menu->actions().at(1)->trigger(); }));
        QCOMPARE(Positions().size(), std::size_t(2));
        // With stops at 0, 0.5 and 1, a second position below 0.6 shows that the one at 1 was
        // removed, not the middle one.
        QVERIFY(Positions()[1] < 0.6); // the last stop went
        QVERIFY(Marker(2)->chosen());
        QVERIFY(UseContextMenu(Marker(2), [](QMenu* menu) { QVERIFY(!menu->actions().at(1)->isEnabled()); }));
    }

    void aTilesEditOpensTheEditorOnItsLook() {
        d.ShowOperation(6);
        auto* tile = d.Control<designer::LookTile>("lookTile1");
        // The third entry of a tile's menu is its Edit. Tiles count from 1, so lookTile1 holds
        // Looks()[0].
        QVERIFY(UseContextMenu(tile, [](QMenu* menu) { menu->actions().at(2)->trigger(); }));
        QVERIFY(d.Control("lookEditorPanel")->isVisible());
        QCOMPARE(d.Control<QComboBox>("operationBox")->currentIndex(), LookEditorItem);
        QCOMPARE(Look(), model::Looks()[0].design);
        QCOMPARE(ShownMarkers(), static_cast<int>(model::Looks()[0].design.stops.size()));
        // Offscreen, the window is no longer the active one once the menu has gone: its own focus says.
        QTRY_COMPARE(d.window->focusWidget(), Marker(1));
    }

    void theBarDrawsTheLookAsItPaints() {
        ClickBar(0.5);
        // The new stop has the colour already blended at 0.5, so it wouldn't show in the picture;
        // moving it to 0.6 makes the drawn look depend on it.
        QTest::keyClick(Marker(2), Qt::Key_Right, Qt::ShiftModifier);
        const QImage drawn = Bar()->grab().toImage();
        // One sample for each column of the grabbed picture, whose width is in device pixels and
        // may exceed the bar's logical width.
        const std::vector<model::Color> samples = model::SampleLook(Look(), drawn.width());
        for (int x = 0; x < drawn.width(); ++x)
            QCOMPARE(drawn.pixelColor(x, drawn.height() / 2), shared_ui::toQColor(samples[std::size_t(x)]));
    }
};

// The .moc include has to follow the class, because a Q_OBJECT class declared in a .cpp file needs
// its generated code in the same file.
ZENTIK_WINDOW_TEST_MAIN(LookEditorWindowTest)
#include "look_editor_window_test.moc"
