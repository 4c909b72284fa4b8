// The number field on its own: what it reads, how it steps and when it pulls a number into range.
#include "designer/controls/spin_edit.h"
#include "support/qt_test_main.h"
#include "support/widget_driver.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>

using testing_support::SelectAllAndType;

// Each test works on a number field in a shown window, with a plain line edit beside it to take
// the focus. Most keys and events go to the number field itself, while results are read from the
// text of the line edit inside it, because an out-of-range number may stay there until a step or a
// leave.
class SpinEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window through Qt's parent link, as is m_other; both pointers dangle from
    // cleanup() until the next init().
    designer::SpinEdit* m_number = nullptr;
    QLineEdit* m_other = nullptr;

    QLineEdit* Field() { return m_number->findChild<QLineEdit*>(); }
    // Tests may call this before or after typing, since new bounds leave the text alone.
    void Bounds(int min, int max) {
        m_number->setMinimum(min);
        m_number->setMaximum(max);
    }
    void Type(const QString& text) { SelectAllAndType(Field(), text); }

private slots:
    void init() {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_number = new designer::SpinEdit(m_window.get());
        m_other = new QLineEdit(m_window.get());
        layout->addWidget(m_number);
        layout->addWidget(m_other);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The field starts with the focus, so the tests of leaving and of the wheel have one to
        // lose.
        m_number->setFocus();
    }
    void cleanup() { m_window.reset(); }

    void boundsChangeWithoutTouchingTheText() {
        Type("9");
        // Made after typing, so the change raised by the 9 itself is not counted and the expected
        // 0 speaks of the bounds alone.
        QSignalSpy changes(m_number, &designer::SpinEdit::changed);
        Bounds(1, 3);
        QCOMPARE(Field()->text(), QString("9"));
        QCOMPARE(m_number->value(), 9);
        QCOMPARE(changes.count(), 0);
    }

    void arrowsStepByOneWithinTheBounds_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up inside") << 1 << 11 << "5" << int(Qt::Key_Up) << "6";
        QTest::newRow("down inside") << 1 << 11 << "5" << int(Qt::Key_Down) << "4";
        QTest::newRow("up stops at the maximum") << 1 << 3 << "3" << int(Qt::Key_Up) << "3";
        // The result of a step is held to the bounds: 9 + 1 would be 10 but 3 is shown, and in the
        // next row -5 - 1 would be -6 but 1 is shown.
        QTest::newRow("up from above the maximum") << 1 << 3 << "9" << int(Qt::Key_Up) << "3";
        QTest::newRow("down from below the minimum") << 1 << 3 << "-5" << int(Qt::Key_Down) << "1";
        // Equal bounds mean no bound at all, so 99 goes on to 100 instead of back to 1. A step may
        // write three characters, though typing stops at two.
        QTest::newRow("equal bounds: up past two characters") << 1 << 1 << "99" << int(Qt::Key_Up) << "100";
        QTest::newRow("equal bounds: down past two characters")
            << 1 << 1 << "-9" << int(Qt::Key_Down) << "-10";
        QTest::newRow("equal bounds: empty nickname") << 0 << 0 << "7" << int(Qt::Key_Up) << "8";
        // A spin box's usual page step of ten would show 15 here and 1 in the next row, both
        // different from 5, so these rows would catch it.
        QTest::newRow("page up does not step") << 1 << 45 << "5" << int(Qt::Key_PageUp) << "5";
        QTest::newRow("page down does not step") << 1 << 45 << "5" << int(Qt::Key_PageDown) << "5";
    }
    void arrowsStepByOneWithinTheBounds() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, shown);
        Bounds(min, max);
        Type(typed);
        QTest::keyClick(m_number, static_cast<Qt::Key>(key));
        QCOMPARE(Field()->text(), shown);
    }

    void typingStopsAtTwoCharactersAfterAStep() {
        Bounds(1, 1);
        Type("99");
        QTest::keyClick(m_number, Qt::Key_Up);
        QCOMPARE(Field()->text(), QString("100"));
        // Drops any selection and puts the cursor last, so the 5 would have to be added to 100 and
        // could not replace it.
        Field()->end(false);
        QTest::keyClick(Field(), Qt::Key_5);
        QCOMPARE(Field()->text(), QString("100"));
        QTest::keyClick(Field(), Qt::Key_Backspace);
        QCOMPARE(Field()->text(), QString("10"));
    }

    void leavingForAnotherControlPullsTheNumberIntoRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("above") << "99"
                               << "11";
        QTest::newRow("below") << "-9"
                               << "1";
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("inside stays") << "7"
                                      << "7";
        // A lone sign holds no number to compare with 1 and 11, so it is left as typed.
        QTest::newRow("no number stays") << "-"
                                         << "-";
    }
    void leavingForAnotherControlPullsTheNumberIntoRange() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        Bounds(1, 11);
        Type(typed);
        QTest::keyClick(m_number, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_other);
        QCOMPARE(Field()->text(), left);
    }

    void equalBoundsApplyNoBoundOnLeaving() {
        Bounds(3, 3);
        Type("99");
        m_other->setFocus();
        QCOMPARE(Field()->text(), QString("99"));
    }

    void losingTheWindowOrAPopupKeepsTheNumber_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("another window became active") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("a menu opened") << int(Qt::PopupFocusReason);
    }
    void losingTheWindowOrAPopupKeepsTheNumber() {
        QFETCH(int, reason);
        Bounds(1, 11);
        Type("99");
        // Sent by hand, so the field hears of the chosen reason while the application's focus does
        // not move.
        QFocusEvent focusOut(QEvent::FocusOut, static_cast<Qt::FocusReason>(reason));
        QApplication::sendEvent(m_number, &focusOut);
        QCOMPARE(Field()->text(), QString("99"));
    }

    void aDialogTakingTheFocusKeepsTheNumber() {
        // As on Windows: the dialog's field has the focus already when the number field hears of it,
        // for no particular reason.
        Bounds(1, 11);
        Type("99");
        QDialog dialog(m_window.get());
        auto* dialogField = new QLineEdit(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(testing_support::Activate(&dialog));
        dialogField->setFocus();
        QCOMPARE(QApplication::focusWidget(), dialogField);
        // This is also the default reason of setFocus(), with which leaving for a control of the
        // same window does pull the number. The reason cannot decide here; what differs is that
        // the focus sits in another window.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(m_number, &focusOut);
        QCOMPARE(Field()->text(), QString("99"));
    }

    void theWheelStepsOnlyAFocusedField() {
        Bounds(1, 45);
        Type("5");
        const auto turnWheel = [this] {
            const QPointF centre = QRectF(m_number->rect()).center();
            // 120 in the vertical angle is one notch of a common wheel, so 5 becomes 6.
            QWheelEvent wheel(centre, m_number->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(m_number, &wheel);
        };
        turnWheel();
        QCOMPARE(Field()->text(), QString("6"));
        // 6 lies within 1 to 45, so leaving does not alter it and the last text check sees only
        // the wheel.
        m_other->setFocus();
        turnWheel();
        QCOMPARE(Field()->text(), QString("6"));
        QCOMPARE(QApplication::focusWidget(), m_other);
    }
};

ZENTIK_WINDOW_TEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
