// Draws the programs' pictures and icon. Run it again to remake the files in assets/:
//   zentik_assets <assets folder>
#include "icon_file.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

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
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zentik_assets <assets folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    constexpr int JpegQuality = 92;

    const QImage icon16 = assets::DrawIcon(16);
    const QImage icon32 = assets::DrawIcon(32);
    const bool ok =
        Save(assets::DrawDesignerBackground(), folder.filePath("designer_background.jpg"), JpegQuality) &&
        Save(assets::DrawPickerBackground(), folder.filePath("picker_background.jpg"), JpegQuality) &&
        Save(icon16, folder.filePath("zentik16.png")) && Save(icon32, folder.filePath("zentik32.png")) &&
        assets::WriteIconFile({icon16, icon32}, folder.filePath("zentik.ico"));
    return ok ? 0 : 1;
}
