/*
 * Drives the picker window with real clicks and keys while a scripted dialog stands in for the
 * colour chooser. A test queues the dialog's answers, clicks the button and reads the resulting
 * code from the text field; other tests open and close the card through its link and check sizes,
 * focus and pictures. Qt Test runs init before each test and cleanup after it, so each starts with
 * a new window and an empty script.
 */
#include "picker/picker_window.h"
#include "support/qt_test_main.h"
#include "support/scripted_color_dialog.h"
#include "support/widget_driver.h"

using model::MakeColor;
using testing_support::Find;

class PickerWindowTest : public QObject {
    Q_OBJECT

    testing_support::ColorScript m_colors;
    // Declared after the script so that it is destroyed first, since its dialog comes from that
    // script.
    std::unique_ptr<picker::PickerWindow> m_window;

    QLineEdit* Edit() { return Find<QLineEdit>(m_window.get(), "codeEdit"); }
    void ClickButton() {
        QTest::mouseClick(Find<QPushButton>(m_window.get(), "colorButton"), Qt::LeftButton);
    }
    void ClickLink() { QTest::mouseClick(Find<QLabel>(m_window.get(), "cardLink"), Qt::LeftButton); }

private slots:
    void init() {
        m_colors = {};
        m_window = std::make_unique<picker::PickerWindow>(m_colors.Dialog());
        m_window->show();
        // Showing a window is asynchronous; clicks, focus checks and grabs need it on the screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void startsSmallWithTheCodePlaceholder() {
        QCOMPARE(m_window->windowTitle(), QString("zentik"));
        QCOMPARE(m_window->size(), QSize(225, 82));
        // This is the field's real text, not a QLineEdit placeholder, so text() returns it and a
        // cancelled dialog must leave it there.
        QCOMPARE(Edit()->text(), QString("код"));
        QCOMPARE(QApplication::focusWidget(), Edit());
    }

    void picturesFollowTheScreensDensity() {
        // Run once more with QT_SCALE_FACTOR=2, the window keeps its logical size and shows the sharp
        // picture.
        const qreal density = qApp->devicePixelRatio();
        QCOMPARE(m_window->size(), QSize(225, 82));
        const QPixmap picture = Find<QLabel>(m_window.get(), "card")->pixmap();
        // There are only two pictures, so any density above 1, such as 1.5, takes the double one.
        // Its 450 x 600 pixels still measure 225 x 300 in logical units.
        QCOMPARE(picture.devicePixelRatio(), density > 1 ? 2.0 : 1.0);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(225, 300));
    }

    void firstAcceptWithoutChoosingGivesBlack() {
        m_colors.AcceptUnchanged();
        ClickButton();
        QCOMPARE(Edit()->text(), QString("$000"));
    }

    // Each channel becomes one hex digit, the channel divided by 17 and rounded to the nearest.
    // For 252, 195, 35 that gives 14.8, 11.5 and 2.1, so F, B and 2. Taking the high hex digit
    // instead would turn 195 into C, which the "default" row catches.
    void acceptedColorShowsItsCode_data() {
        QTest::addColumn<model::Color>("color");
        QTest::addColumn<QString>("code");
        QTest::newRow("white") << MakeColor(255, 255, 255) << "$FFF";
        QTest::newRow("default") << MakeColor(252, 195, 35) << "$FB2";
        QTest::newRow("custom colour B") << MakeColor(255, 170, 221) << "$FAD";
        QTest::newRow("near default") << MakeColor(250, 190, 40) << "$FB2";
    }
    void acceptedColorShowsItsCode() {
        QFETCH(model::Color, color);
        QFETCH(QString, code);
        m_colors.Accept(color);
        ClickButton();
        QCOMPARE(Edit()->text(), code);
    }

    void cancelKeepsWhateverTheFieldHolds() {
        m_colors.Cancel();
        ClickButton();
        QCOMPARE(Edit()->text(), QString("код"));
        // Queued answers are used in order, one for each click, so the first click writes "$F00"
        // and the second, cancelled, must keep it. With the cancel above, the dialog has opened
        // three times.
        m_colors.Accept(MakeColor(255, 0, 0));
        m_colors.Cancel();
        ClickButton();
        ClickButton();
        QCOMPARE(Edit()->text(), QString("$F00"));
        QCOMPARE(m_colors.Opened(), 3);
    }

    // A cancel must keep text the user typed just as it keeps a code, while an accepted colour
    // replaces the whole field.
    void typedTextStaysUntilTheNextAcceptedColor() {
        testing_support::SelectAllAndType(Edit(), "мой текст");
        m_colors.Cancel();
        ClickButton();
        QCOMPARE(Edit()->text(), QString("мой текст"));
        m_colors.Accept(MakeColor(0, 0, 255));
        ClickButton();
        QCOMPARE(Edit()->text(), QString("$00F"));
    }

    void keyboardReachesTheLinkAndTogglesTheCard() {
        QTest::keyClick(Edit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(m_window.get(), "colorButton"));
        // The focus ring is a widget of its own, so its visibility is checked apart from the
        // focus.
        QVERIFY(Find<QWidget>(m_window.get(), "colorButtonFocusRing")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(m_window.get(), "cardLink"));
        // The link is a label, which does not act on keys as a button does, so both Space and
        // Return are tried: one opens the card and the other closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(m_window->size(), QSize(225, 300));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_window->size(), QSize(225, 82));
        QCOMPARE(testing_support::ControlsWithoutAccessibleName(m_window.get()), QStringList());
    }

    void linkTogglesTheCardWithoutMovingTheControls() {
        // The places are taken before the first click and compared after the second, so a full
        // open and close must bring each control back exactly.
        const QRect button = Find<QWidget>(m_window.get(), "colorButton")->geometry();
        const QRect edit = Edit()->geometry();
        const QRect link = Find<QWidget>(m_window.get(), "cardLink")->geometry();
        ClickLink();
        QCOMPARE(m_window->size(), QSize(225, 300));
        QCOMPARE(Find<QWidget>(m_window.get(), "card")->size(), QSize(225, 300));
        // The card shows: dark lines of text on the light picture below the top band.
        const QImage shot = m_window->grab().toImage();
        int darkPixels = 0;
        // The area starts at row 100, below the 82 px of the closed window, so the controls there
        // add no dark pixels. It samples 156 x 209 = 32604 points, and more than 500 must have a
        // lightness under 60 out of 255.
        for (int y = 100; y < 256; ++y)
            for (int x = 8; x < 217; ++x)
                darkPixels += shot.pixelColor(x, y).lightness() < 60 ? 1 : 0;
        QVERIFY2(darkPixels > 500, qPrintable(QString::number(darkPixels)));
        ClickLink();
        QCOMPARE(m_window->size(), QSize(225, 82));
        QCOMPARE(Find<QWidget>(m_window.get(), "colorButton")->geometry(), button);
        QCOMPARE(Edit()->geometry(), edit);
        QCOMPARE(Find<QWidget>(m_window.get(), "cardLink")->geometry(), link);
    }
};

// The .moc file included below holds the meta-object code for the class above, which is needed
// because its Q_OBJECT stands in a .cpp file and not in a header.
ZENTIK_WINDOW_TEST_MAIN(PickerWindowTest)
#include "picker_window_test.moc"
