// Where a window opens: its designed place when it fits the screen, otherwise as near as keeps it on.
#include "shared_ui/screen_placement.h"
#include "support/qt_test_main.h"

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void theFrameIsMovedOnlyAsFarAsNeeded_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        // The designer's frame: 400 x 400 with 8 px borders and a 32 px title bar.
        const QRect designer(380, 160, 416, 440);
        QTest::newRow("fits: the designed place") << designer << QRect(0, 0, 1024, 728) << QPoint(380, 160);
        // The frame ends at 380 + 416 = 796 and 160 + 440 = 600, so touching the screen's edges
        // still counts as fitting.
        QTest::newRow("exactly fits") << designer << QRect(0, 0, 796, 600) << QPoint(380, 160);
        // Moved back just until the far edges meet: 700 - 416 = 284 and 560 - 440 = 120.
        QTest::newRow("too far right and down") << designer << QRect(0, 0, 700, 560) << QPoint(284, 120);
        // 320 - 416 would be negative; the top left corner wins, which keeps the title bar in
        // reach.
        QTest::newRow("a screen smaller than the window")
            << designer << QRect(0, 0, 320, 240) << QPoint(0, 0);
        // The axes are fitted apart: 427 - 416 = 11 across, while the height does not fit and
        // starts at 0.
        QTest::newRow("scaled three times on 1280 x 1024")
            << designer << QRect(0, 0, 427, 341) << QPoint(11, 0);
        QTest::newRow("a panel along the top") << designer << QRect(0, 200, 1024, 568) << QPoint(380, 200);
        QTest::newRow("a screen to the right of another")
            << QRect(1980, 160, 416, 440) << QRect(1920, 0, 800, 600) << QPoint(1980, 160);
        // The screen's right edge is at -600 + 600 = 0, so the frame starts at 0 - 241 = -241;
        // negative positions are valid.
        QTest::newRow("a screen left of the origin")
            << QRect(380, 160, 241, 122) << QRect(-600, 0, 600, 800) << QPoint(-241, 160);
    }
    void theFrameIsMovedOnlyAsFarAsNeeded() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(shared_ui::fittedFramePosition(frame, available), position);
    }
};

ZENTIK_WINDOW_TEST_MAIN(ScreenPlacementTest)
#include "screen_placement_test.moc"
