#include "shared_ui/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace shared_ui {
namespace {

// The start of a span of the given length within [low, high): its own start when it fits, otherwise
// the nearest start that does, and low when it is too long.
int fittedStart(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint fittedFramePosition(const QRect& frame, const QRect& available) {
    return {fittedStart(frame.left(), frame.width(), available.left(), available.left() + available.width()),
            fittedStart(frame.top(), frame.height(), available.top(), available.top() + available.height())};
}

void placeOnScreen(QWidget* window, const QPoint& designedPosition) {
    QScreen* screen = QGuiApplication::screenAt(designedPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(designedPosition);
        return;
    }
    const QRect frame(designedPosition, window->size().grownBy(TypicalFrameMargins));
    window->move(fittedFramePosition(frame, screen->availableGeometry()));
}

} // namespace shared_ui
