// Draws the programs' pictures and icon. Run it again to remake the files in assets/:
//   zentik_assets <assets folder>
#include "generator/icon_file.h"
#include "generator/pictures.h"
#include "zentik/icon_sizes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// A null format makes Qt choose the encoder from the path's suffix, so .jpg and .png names need no
// further argument. Quality -1 is Qt's own default; the JPEG calls pass a value instead.
bool Save(const QImage& image, const QString& path, int quality = -1) {
    if (image.save(path, nullptr, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while the application object is constructed, so the variable must be
    // set before this line. The constructor also takes Qt's own options out of argc and argv,
    // which is why the arguments are counted only afterwards.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zentik_assets <assets folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    constexpr int JpegQuality = 92;

    bool ok = true;
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? "" : "@2x";
        // Once ok is false the && chain neither draws nor saves anything more, so a failed save
        // prints one message and the run ends with exit code 1.
        ok = ok &&
             Save(assets::DrawDesignerBackground(scale),
                  folder.filePath("designer_background" + suffix + ".jpg"), JpegQuality) &&
             Save(assets::DrawPickerBackground(scale), folder.filePath("picker_background" + suffix + ".jpg"),
                  JpegQuality) &&
             Save(assets::DrawPickerBackground(scale, assets::CardLanguage::English),
                  folder.filePath("picker_background_en" + suffix + ".jpg"), JpegQuality) &&
             Save(assets::DrawBlankPickerBackground(scale),
                  folder.filePath("picker_background_blank" + suffix + ".jpg"), JpegQuality);
    }
    // The desktop's icon theme takes every size; the Windows icon file the two the program shows.
    for (int size : zentik::IconSizes) {
        // arg fills both %1 marks: size 16 gives icons/hicolor/16x16/apps.
        const QString sizeFolder = QString("icons/hicolor/%1x%1/apps").arg(size);
        ok = ok && folder.mkpath(sizeFolder) &&
             Save(assets::DrawIcon(size), folder.filePath(sizeFolder + "/zentik.png")) &&
             Save(assets::DrawPickerIcon(size), folder.filePath(sizeFolder + "/zentik-picker.png"));
    }
    return ok && assets::WriteIconFile({assets::DrawIcon(16), assets::DrawIcon(32)},
                                       folder.filePath("zentik.ico"))
               ? 0
               : 1;
}
