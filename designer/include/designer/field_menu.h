// The context menu of the window's text fields, built here rather than taken from Qt, so that its undo
// and redo are the window's own.
#pragma once

#include <QList>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;

namespace designer {

// The window's history actions first (for a field that can be edited), then the field's own editing
// entries in Qt's wording and language, then the window's extra actions. The caller shows the menu; it
// deletes itself when closed. Its paste entry runs paste; without it there is no paste entry (where the
// clipboard cannot be read at will).
QMenu* createFieldMenu(QLineEdit* field, const QList<QAction*>& history, const QList<QAction*>& extras,
                       const std::function<void()>& paste = {});

} // namespace designer
