// The editable drop-down list on its own: its item index and when it reports a change.
#include "designer/controls/choice_box.h"
#include "support/qt_test_main.h"
#include "support/widget_driver.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointingDevice>
#include <QSignalSpy>

using testing_support::PickItem;
using testing_support::SelectAllAndType;

class ChoiceBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<designer::ChoiceBox> m_box;

private slots:
    void init() {
        m_box = std::make_unique<designer::ChoiceBox>(QStringList{"нет", "2 симв.", "3 симв."});
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    }
    void cleanup() { m_box.reset(); }

    void itemIndexFollowsTheText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::newRow("an item's text") << "3 симв." << 2;
        QTest::newRow("text of no item") << "4 симв." << -1;
        QTest::newRow("the start of an item") << "2 си" << -1;
        QTest::newRow("another case") << "НЕТ" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void itemIndexFollowsTheText() {
        QFETCH(QString, typed);
        QFETCH(int, index);
        QSignalSpy changes(m_box.get(), &designer::ChoiceBox::changed);
        SelectAllAndType(m_box->lineEdit(), typed);
        QCOMPARE(m_box->itemIndex(), index);
        QCOMPARE(m_box->count(), 3); // typed text never becomes an item
        QVERIFY(changes.count() >= 1);
    }

    void pickingReportsOnceAndRepickingTheSameItemNotAtAll() {
        QSignalSpy changes(m_box.get(), &designer::ChoiceBox::changed);
        PickItem(m_box.get(), 1);
        QCOMPARE(m_box->itemIndex(), 1);
        QCOMPARE(changes.count(), 1);
        m_box->activated(1); // the user picks "2 симв." again from the open list
        QCOMPARE(changes.count(), 1);
        SelectAllAndType(m_box->lineEdit(), "x");
        QCOMPARE(changes.count(), 2);
    }

    // A finger opens the list from the text; a mouse there places the text cursor, as ever.
    void aTapOnTheTextOpensTheList() {
        QLineEdit* text = m_box->lineEdit();
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(8, text->height() / 2));
        QVERIFY(!m_box->view()->isVisible());
        static QPointingDevice* finger = QTest::createTouchDevice();
        QTest::touchEvent(text, finger).press(0, QPoint(10, text->height() / 2));
        QTest::touchEvent(text, finger).release(0, QPoint(10, text->height() / 2));
        QTRY_VERIFY(m_box->view()->isVisible());
        QCOMPARE(m_box->itemIndex(), 0); // the text is as it was
    }
};

ZENTIK_WINDOW_TEST_MAIN(ChoiceBoxTest)
#include "choice_box_test.moc"
