// Opens a window at its designed place, or as near to it as keeps the whole window on the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace shared_ui {

// The top-left corner for a frame (the client area with its title bar and borders) that puts it
// wholly within the available area: its own place when it fits there, otherwise moved only as far as
// needed; a frame wider or taller than the area keeps its left or top edge, the title bar, on it.
QPoint fittedFramePosition(const QRect& frame, const QRect& available);

// The borders and title bar a window manager typically adds, for use before the real ones are known.
inline const QMargins TypicalFrameMargins(8, 32, 8, 8);

// Moves the window, not yet shown, to its designed frame position on the screen there (or the primary
// screen), fitted to that screen's available area.
void placeOnScreen(QWidget* window, const QPoint& designedPosition);

} // namespace shared_ui
