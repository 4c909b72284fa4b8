// The designer on a screen with twice the pixel density (run with QT_SCALE_FACTOR=2): the same layout in
// logical pixels, drawn from the sharp pictures.
#include "designer/designer_window.h"
#include "designer/preview_view.h"
#include "shared_ui/color_convert.h"
#include "shared_ui/fonts.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include <QFontMetrics>

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void screenIsTwiceAsDense() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void designerKeepsItsLogicalLayoutAndDrawsTheSharpPicture() {
        testing_support::DesignerFixture d;
        QVERIFY(d.Open());
        QCOMPARE(d.window->size(), QSize(400, 400));
        QCOMPARE(d.Name()->geometry(), QRect(8, 40, 201, 24));
        const QPixmap& background = d.Control<designer::PreviewView>("preview")->background();
        QCOMPARE(background.devicePixelRatio(), 2.0);
        QCOMPARE(background.size(), QSize(800, 800));
        QCOMPARE(d.window->grab().size(), QSize(800, 800));
        // The panel as a picture has the screen's pixels too.
        QCOMPARE(d.Control<designer::PreviewView>("preview")->panelPicture().size(), QSize(720, 344));

        // Glyphs stand where widths measured at density 1 put them.
        const QImage densityOne(1, 1, QImage::Format_ARGB32);
        const QFontMetrics metrics(designer::previewFont({}), &densityOne);
        const QString nickname = d.Name()->text();
        int left = 46;
        for (int k = 0; k < nickname.size(); ++k) {
            QCOMPARE(d.design().Layout().DisplayLabels()[static_cast<std::size_t>(k)].left, left);
            left += metrics.horizontalAdvance(nickname.mid(k, 1));
        }
    }

    // Each device pixel of the look editor's bar is a sample of the look of its own, not a logical
    // pixel's sample doubled.
    void theLookBarDrawsEveryDevicePixel() {
        testing_support::DesignerFixture d;
        QVERIFY(d.Open());
        d.PaintTwoStopGradient("Look", model::MakeColor(255, 0, 0), model::MakeColor(0, 0, 255));
        d.ShowOperation(7);
        auto* bar = d.Control("lookBar");
        QTest::keyClick(bar, Qt::Key_Return); // a stop in the middle makes the look the design's own
        QVERIFY(d.design().CurrentLook());
        const QImage drawn = bar->grab().toImage();
        QCOMPARE(drawn.width(), 2 * bar->width());
        const std::vector<model::Color> samples = model::SampleLook(*d.design().CurrentLook(), drawn.width());
        for (int x = 0; x < drawn.width(); ++x)
            QCOMPARE(drawn.pixelColor(x, drawn.height() / 2), shared_ui::toQColor(samples[std::size_t(x)]));
    }
};

ZENTIK_WINDOW_TEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
