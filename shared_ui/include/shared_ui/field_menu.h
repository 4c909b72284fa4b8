// The context menu of the programs' text fields, built here rather than taken from Qt, so that its undo,
// redo and paste can be a window's own.
#pragma once

#include <QList>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;

namespace shared_ui {

// For a field that can be edited, the history actions first (the window's own; none gives the field's own
// Undo and Redo), then the field's editing entries in Qt's wording and language, then the extra actions.
// The caller shows the menu; it deletes itself when closed. Its paste entry runs paste; without it there
// is no paste entry.
QMenu* createFieldMenu(QLineEdit* field, const QList<QAction*>& history, const QList<QAction*>& extras,
                       const std::function<void()>& paste = {});

} // namespace shared_ui
