// The mark that shows which control has the keyboard's focus: a ring around a button in its colour, or
// dots inside a control that is all colour, in black or white to show on it; there while the focus came
// by the keyboard, gone when the focus leaves, never for a click.
#include "shared_ui/focus_ring.h"
#include "support/qt_test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <memory>

class FocusRingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_field = nullptr;
    QPushButton* m_button = nullptr;
    QWidget* m_ring = nullptr;

private slots:
    void init() {
        m_window = std::make_unique<QWidget>();
        m_window->resize(200, 100);
        m_window->setStyleSheet("background: black");
        m_field = new QLineEdit(m_window.get());
        m_field->setGeometry(10, 10, 80, 24);
        m_button = new QPushButton("Go", m_window.get());
        m_button->setObjectName("goButton");
        m_button->setGeometry(100, 50, 60, 20);
        new shared_ui::FocusRing(m_button, QColor(89, 168, 255), 3);
        m_ring = m_window->findChild<QWidget*>("goButtonFocusRing");
        QVERIFY(m_ring);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_field->setFocus();
    }
    void cleanup() { m_window.reset(); }

    void tabShowsTheRingAroundTheButtonInItsColor() {
        QVERIFY(!m_ring->isVisible());
        QTest::keyClick(m_field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_button);
        QVERIFY(m_ring->isVisible());
        QCOMPARE(m_ring->geometry(), m_button->geometry().adjusted(-3, -3, 3, 3));
        const QImage shot = m_window->grab().toImage();
        const qreal density = m_window->devicePixelRatioF();
        // The middle of the ring's top edge, one pixel inside the ring's own rectangle.
        const QPoint onRing = QPoint(m_button->geometry().center().x(), m_ring->y() + 1) * density;
        QCOMPARE(shot.pixelColor(onRing), QColor(89, 168, 255));

        QTest::keyClick(m_button, Qt::Key_Tab);
        QVERIFY(!m_ring->isVisible());
    }

    void aClickShowsNoRing() {
        QTest::mouseClick(m_button, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), m_button);
        QVERIFY(!m_ring->isVisible());
    }

    void theRingFollowsTheButtonAndGoesWithIt() {
        QTest::keyClick(m_field, Qt::Key_Tab);
        m_button->move(20, 60);
        QCOMPARE(m_ring->geometry(), m_button->geometry().adjusted(-3, -3, 3, 3));
        m_button->hide();
        QVERIFY(!m_ring->isVisible());
    }

    void dotsInsideAControlShowOnItsColors_data() {
        QTest::addColumn<QList<QColor>>("colors");
        QTest::addColumn<QColor>("dots");
        QTest::addColumn<QColor>("between");
        const QColor yellow(252, 195, 35), red(255, 0, 0);
        QTest::newRow("black on a light colour") << QList<QColor>{yellow} << QColor(Qt::black) << yellow;
        QTest::newRow("white on a dark colour") << QList<QColor>{red} << QColor(Qt::white) << red;
        QTest::newRow("white on a black line over several")
            << QList<QColor>{red, yellow} << QColor(Qt::white) << QColor(Qt::black);
    }
    void dotsInsideAControlShowOnItsColors() {
        QFETCH(QList<QColor>, colors);
        QFETCH(QColor, dots);
        QFETCH(QColor, between);
        auto* swatch = new QWidget(m_window.get());
        swatch->setGeometry(20, 60, 69, 22);
        swatch->setFocusPolicy(Qt::TabFocus);
        swatch->setStyleSheet(QString("background: %1").arg(colors.front().name()));
        new shared_ui::FocusRing(swatch, colors);
        swatch->show();
        swatch->setFocus(Qt::TabFocusReason);

        // Along the mark's top edge, 3 px inside the control's: the dots and what shows between them.
        const QImage shot = m_window->grab(swatch->geometry()).toImage();
        const qreal density = m_window->devicePixelRatioF();
        QSet<QRgb> seen;
        for (int x = 10; x < 50; ++x)
            seen << shot.pixel(QPoint(x, 3) * density);
        QCOMPARE(seen, (QSet<QRgb>{dots.rgb(), between.rgb()}));
    }
};

ZENTIK_WINDOW_TEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
