// The editable drop-down list on its own: the value it gives for its text, and when it reports a change.
#include "designer/controls/choice_box.h"
#include "support/qt_test_main.h"
#include "support/widget_driver.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointingDevice>
#include <QProxyStyle>
#include <QSignalSpy>

using testing_support::PickItem;
using testing_support::SelectAllAndType;

// Whether the box's list has opened since this began to watch. Whether it stays open is the system's
// business: Wine in a virtual X server without a window manager deactivates the window that opens a
// popup, and Qt 6.8 closes the popup then.
class ListShown : public QObject {
public:
    explicit ListShown(QComboBox* box) { box->view()->window()->installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        shown = shown || event->type() == QEvent::Show;
        return QObject::eventFilter(watched, event);
    }
};

class ChoiceBoxTest : public QObject {
    Q_OBJECT

    using TypedText = designer::ChoiceBox::TypedText;

    // Rebuilt by init before a test and dropped by cleanup after it, so neither text nor open list
    // passes from one test to the next.
    std::unique_ptr<designer::ChoiceBox> m_box;

    // Replaces the box that is there, which makes it usable both from init and in the middle of a
    // test that needs the other meaning of typed text.
    void Open(TypedText typedText) {
        m_box = std::make_unique<designer::ChoiceBox>(
            QList<designer::ChoiceBox::Item>{{"нет", 0}, {"2 симв.", 2}, {"3 симв.", 3}}, typedText);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    }

private slots:
    void init() { Open(TypedText::MeansNothing); }
    void cleanup() { m_box.reset(); }

    // An item counts only when the text equals its own exactly: a mere beginning ("2 си") or
    // another case ("НЕТ") gives an invalid QVariant. With MeansFirstItem, unmatched text gives 0,
    // the first item's value, but a full match still wins.
    void theValueFollowsTheText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("typedMeansFirst");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("an item's text") << "3 симв." << false << QVariant(3);
        QTest::newRow("text of no item") << "4 симв." << false << QVariant();
        QTest::newRow("the start of an item") << "2 си" << false << QVariant();
        QTest::newRow("another case") << "НЕТ" << false << QVariant();
        QTest::newRow("empty") << "" << false << QVariant();
        QTest::newRow("an item's text, typed text meaning the first") << "2 симв." << true << QVariant(2);
        QTest::newRow("text of no item, meaning the first") << "4 симв." << true << QVariant(0);
    }
    void theValueFollowsTheText() {
        QFETCH(QString, typed);
        QFETCH(bool, typedMeansFirst);
        QFETCH(QVariant, value);
        // The box must be reopened before the spy is attached, because reopening destroys the box
        // that init made.
        if (typedMeansFirst)
            Open(TypedText::MeansFirstItem);
        QSignalSpy changes(m_box.get(), &designer::ChoiceBox::changed);
        SelectAllAndType(m_box->lineEdit(), typed);
        QCOMPARE(m_box->value(), value);
        QCOMPARE(m_box->count(), 3); // typed text never becomes an item
        // Typing may report at several steps on the way, so the number of reports is only bounded
        // from below and the last one is compared.
        QVERIFY(changes.count() >= 1);
        QCOMPARE(changes.last().at(0), value);
    }

    void pickingReportsOnceAndRepickingTheSameItemNotAtAll() {
        QSignalSpy changes(m_box.get(), &designer::ChoiceBox::changed);
        PickItem(m_box.get(), 1);
        QCOMPARE(m_box->value(), QVariant(2));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.last().at(0), QVariant(2));
        // Emits the combo box's own signal, since index 1 is already current and only the repeated
        // choice is of interest here.
        m_box->activated(1); // the user picks "2 симв." again from the open list
        QCOMPARE(changes.count(), 1);
        // "x" matches no item, so the value goes from 2 to invalid, and that is a change to
        // report.
        SelectAllAndType(m_box->lineEdit(), "x");
        QCOMPARE(changes.count(), 2);
    }

    // Its narrow arrow sits on the style the application uses, not on the one the system would pick.
    void theListDrawsInTheApplicationsStyle() {
        const QString before = QApplication::style()->name();
        const QString other = before == "windows" ? "fusion" : "windows";
        QApplication::setStyle(other);
        Open(TypedText::MeansNothing);
        const auto* style = qobject_cast<QProxyStyle*>(m_box->style());
        const QString base = style && style->baseStyle() ? style->baseStyle()->name() : QString();
        QApplication::setStyle(before);
        QCOMPARE(base, other);
    }

    // A finger opens the list from the text; a mouse there places the text cursor, as ever.
    void aTapOnTheTextOpensTheList() {
        QLineEdit* text = m_box->lineEdit();
        ListShown list(m_box.get());
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(8, text->height() / 2));
        QVERIFY(!list.shown);
        static QPointingDevice* finger = QTest::createTouchDevice();
        QTest::touchEvent(text, finger).press(0, QPoint(10, text->height() / 2));
        QTest::touchEvent(text, finger).release(0, QPoint(10, text->height() / 2));
        QTRY_VERIFY(list.shown);
        QCOMPARE(m_box->value(), QVariant(0)); // the text is as it was
    }
};

ZENTIK_WINDOW_TEST_MAIN(ChoiceBoxTest)
#include "choice_box_test.moc"
