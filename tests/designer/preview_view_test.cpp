// The preview on hand-made label records: what it paints where, and what it repaints.
#include "designer/preview_font.h"
#include "designer/preview_view.h"
#include "support/qt_test_main.h"

#include <QPaintEvent>

namespace {

// Counts the preview's paint events and remembers the last area painted.
class PaintWatch : public QObject {
public:
    int paints = 0;
    QRect area;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            area = static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }
};

model::LabelRecord Block(int left, model::Color color) {
    model::LabelRecord label;
    label.left = left;
    label.top = 222;
    label.width = 20;
    label.caption = std::u16string(1, char16_t{0x2588}); // a full block covers its box
    label.color = color;
    label.visible = true;
    return label;
}

constexpr model::Color Red = 0x000000FFu;
constexpr model::Color Blue = 0x00FF0000u;

} // namespace

class PreviewViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<designer::PreviewView> m_view;
    PaintWatch m_watch;

    QColor At(int x, int y) { return m_view->grab().toImage().pixelColor(x, y); }

private slots:
    void init() {
        m_view = std::make_unique<designer::PreviewView>();
        m_view->resize(400, 400);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QTest::qWait(50); // the first paints of a new window
        m_watch.paints = 0;
        m_view->installEventFilter(&m_watch);
    }
    void cleanup() { m_view.reset(); }

    void displayLabelsLieOverEveryShadow() {
        const int advance = QFontMetrics(designer::previewFont({})).horizontalAdvance(QChar(0x2588));
        model::LabelArray shadows;
        model::LabelArray displays;
        displays[0] = Block(100, Red);
        shadows[1] = Block(104, Blue); // a neighbour's shadow under the first glyph
        m_view->setLabels(shadows, displays);
        QCOMPARE(At(105, 232), QColor(Qt::red));
        QCOMPARE(At(104 + advance - 2, 232), QColor(Qt::blue)); // the shadow shows past the glyph
        const QColor picture = m_view->background().toImage().pixelColor(300, 232);
        QCOMPARE(At(300, 232), picture);
    }

    void laterSlotsPaintUnderEarlierOnes() {
        model::LabelArray displays;
        displays[0] = Block(100, Red);  // slot 1 is painted last
        displays[9] = Block(100, Blue); // slot 10 before it
        m_view->setLabels({}, displays);
        QCOMPARE(At(110, 232), QColor(Qt::red));
    }

    void onlyAChangeRepaintsAndOnlyTheNameBar() {
        model::LabelArray displays;
        displays[3] = Block(100, Red);
        m_view->setLabels({}, displays);
        QTRY_COMPARE(m_watch.paints, 1);
        QVERIFY(m_watch.area.top() >= 222 - 19 && m_watch.area.bottom() < 222 + 2 * 19);
        QCOMPARE(m_watch.area.width(), 400);
        m_view->setLabels({}, displays);
        QTest::qWait(20);
        QCOMPARE(m_watch.paints, 1);
        displays[3].visible = false;
        m_view->setLabels({}, displays);
        QTRY_COMPARE(m_watch.paints, 2);
        QCOMPARE(At(110, 232), m_view->background().toImage().pixelColor(110, 232));
    }
};

ZENTIK_WINDOW_TEST_MAIN(PreviewViewTest)
#include "preview_view_test.moc"
