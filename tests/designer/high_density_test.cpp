// The designer on a screen with twice the pixel density (run with QT_SCALE_FACTOR=2): the same layout in
// logical pixels, drawn from the sharp pictures.
#include "designer/designer_window.h"
#include "designer/preview_view.h"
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
};

ZENTIK_WINDOW_TEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
