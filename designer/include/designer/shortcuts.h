// The designer window's keyboard shortcuts, in one table: each action takes its keys from here, and a
// tooltip or a note that names a key takes it from the action, in the platform's own words.
#pragma once

#include <QKeySequence>
#include <QList>

namespace designer::shortcuts {

inline QList<QKeySequence> undo() {
    return {QKeySequence::Undo};
}
// Ctrl+Shift+Z, and Ctrl+Y as many programs have it.
inline QList<QKeySequence> redo() {
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}
inline constexpr QKeyCombination LoadCode = Qt::CTRL | Qt::SHIFT | Qt::Key_V;
inline constexpr QKeyCombination FitInLimit = Qt::CTRL | Qt::SHIFT | Qt::Key_F;
inline constexpr QKeyCombination Brighten = Qt::CTRL | Qt::SHIFT | Qt::Key_B;
inline constexpr QKeyCombination CopyCode = Qt::CTRL | Qt::SHIFT | Qt::Key_C;
inline constexpr QKeyCombination CopyPicture = Qt::CTRL | Qt::SHIFT | Qt::Key_I;
inline constexpr QKeyCombination CopyLink = Qt::CTRL | Qt::SHIFT | Qt::Key_L;
inline QKeySequence savePicture() {
    return QKeySequence::Save;
}

// The keys, as the platform writes them in a tooltip or a note.
inline QString text(const QKeySequence& keys) {
    return keys.toString(QKeySequence::NativeText);
}

} // namespace designer::shortcuts
