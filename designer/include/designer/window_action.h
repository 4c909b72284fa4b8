// An action of the whole window, its shortcut working wherever the focus is.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace designer {

inline QAction* addWindowAction(QWidget* window, const QString& text, const char* name,
                                const QKeySequence& keys) {
    auto* action = new QAction(text, window);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

} // namespace designer
