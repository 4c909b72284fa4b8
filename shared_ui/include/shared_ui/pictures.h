// The pictures and the icon embedded in both programs.
#pragma once

#include "zentik/icon_sizes.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace shared_ui {

// The picture ":/zentik/<name>.jpg", or its "@2x" variant on a high-density screen, sized in logical
// pixels either way.
inline QPixmap densityPicture(const QString& name) {
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QPixmap sharp(":/zentik/" + name + "@2x.jpg");
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(":/zentik/" + name + ".jpg");
}

// Every size of the program icon; PNG needs no image plugin, so loading it costs little at start-up.
inline QIcon programIcon() {
    QIcon icon;
    for (int size : zentik::IconSizes)
        icon.addFile(QString(":/zentik/icons/hicolor/%1x%1/apps/zentik.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace shared_ui
