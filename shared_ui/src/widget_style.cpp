#include "shared_ui/widget_style.h"

#include <QApplication>

namespace shared_ui {

void useDesignedStyle() {
#ifdef Q_OS_WIN
    // On Windows 11 Qt picks its Windows 11 style, whose sizes, shapes and colours are not the ones the
    // windows were laid out in; the Vista style is what they were designed in on every Windows.
    QApplication::setStyle(QStringLiteral("windowsvista"));
#endif
}

} // namespace shared_ui
