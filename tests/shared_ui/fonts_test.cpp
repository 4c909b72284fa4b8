// The designed faces on this machine: which family stands in for each, and that nothing shows as a box.
#include "model/special_symbols.h"
#include "shared_ui/fonts.h"
#include "support/qt_test_main.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>

namespace {

// Glyphs the font (with its fallbacks) has no shape for, as "U+XXXX" each.
QStringList MissingGlyphs(const QString& text, const QFont& font) {
    QStringList missing;
    for (const QString& piece : text.split(' ', Qt::SkipEmptyParts)) {
        QTextLayout layout(piece, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            if (run.glyphIndexes().contains(0))
                missing << QString("U+%1").arg(piece.at(0).unicode(), 4, 16, QChar('0')).toUpper();
    }
    return missing;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
#ifdef Q_OS_WIN
    // Windows has most designed faces: each is used where it is installed, and otherwise the first of
    // its stand-ins that is.
    void eachDesignedFaceOrItsFirstInstalledStandIn() {
        for (const QString& face :
             {shared_ui::faces::ArialUnicodeMS, shared_ui::faces::ArialNarrow, shared_ui::faces::Verdana,
              shared_ui::faces::LucidaSansUnicode, shared_ui::faces::MSSansSerif}) {
            QStringList candidates = shared_ui::faceSubstitutes(face);
            candidates.prepend(face);
            const auto installed =
                std::find_if(candidates.cbegin(), candidates.cend(),
                             [](const QString& family) { return QFontDatabase::hasFamily(family); });
            QVERIFY2(installed != candidates.cend(), qPrintable(face));
            QCOMPARE(QFontInfo(shared_ui::pixelFont(face, 13)).family(), *installed);
        }
    }
#else
    void eachDesignedFaceGetsItsMetricMatch_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::newRow("Arial Unicode MS") << shared_ui::faces::ArialUnicodeMS << "Liberation Sans";
        QTest::newRow("Arial Narrow") << shared_ui::faces::ArialNarrow << "Liberation Sans Narrow";
        QTest::newRow("Verdana") << shared_ui::faces::Verdana << "DejaVu Sans";
        QTest::newRow("Lucida Sans Unicode") << shared_ui::faces::LucidaSansUnicode << "DejaVu Sans";
        QTest::newRow("MS Sans Serif") << shared_ui::faces::MSSansSerif << "Liberation Sans";
    }
    void eachDesignedFaceGetsItsMetricMatch() {
        QFETCH(QString, face);
        QFETCH(QString, family);
        QCOMPARE(QFontInfo(shared_ui::pixelFont(face, 13)).family(), family);
    }

    // Windows measures with its own hinting, as the designed program did, so Arial's figure holds only
    // where the metric match stands in for it.
    void thePreviewMeasuresLatinAsTheDesignedFaceDoes() {
        // Arial's advances at 19 px: the lower-case alphabet is 242 px wide.
        const QFontMetrics metrics(shared_ui::pixelFont(shared_ui::faces::ArialUnicodeMS, 19));
        QCOMPARE(metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyz"), 242);
    }
#endif

    void everySpecialSymbolHasAGlyph() {
        const auto& lines = model::SpecialSymbolLines();
        const QString text = QString::fromStdU16String(lines[0]) + QString::fromStdU16String(lines[1]);
        QCOMPARE(MissingGlyphs(text, shared_ui::pixelFont(shared_ui::faces::ArialUnicodeMS, 15)).join(' '),
                 QString());
    }
};

ZENTIK_WINDOW_TEST_MAIN(FontsTest)
#include "fonts_test.moc"
