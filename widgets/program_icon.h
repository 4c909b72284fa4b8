// The icon both programs show, from the pictures embedded in them.
#pragma once

#include <QIcon>

namespace widgets {

// PNG needs no image plugin, so loading the icon costs nothing at start-up.
inline QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(":/zentik/zentik16.png", QSize(16, 16));
    icon.addFile(":/zentik/zentik32.png", QSize(32, 32));
    return icon;
}

} // namespace widgets
