/*
 * Builds the context menu of a line edit from two tables of entries plus the caller's own actions.
 * Each table row carries its caption, key, action and enabling test, and addEntry turns it into a
 * menu item or leaves it out. Enabled states are worked out once, during building, so a menu is
 * meant for one showing.
 */
#include "shared_ui/field_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace shared_ui {
namespace {

struct EditEntry {
    const char* text;               // Qt's own text for it, translated in Qt's "QLineEdit" context
    QKeySequence::StandardKey keys; // built when the menu is, as the platform's keys are known only then
    void (*run)(QLineEdit*);        // none for pasting, which the window does its own way
    bool changesText;               // offered only where the field can be edited
    bool (*enabled)(const QLineEdit*);
};

bool hasSelection(const QLineEdit* field) {
    return field->hasSelectedText();
}

// Qt's wording, kept out of this program's own translation: Qt's translations carry it.
const EditEntry FieldHistoryEntries[] = {
    {"&Undo", QKeySequence::Undo, [](QLineEdit* f) { f->undo(); }, true,
     [](const QLineEdit* f) { return f->isUndoAvailable(); }},
    {"&Redo", QKeySequence::Redo, [](QLineEdit* f) { f->redo(); }, true,
     [](const QLineEdit* f) { return f->isRedoAvailable(); }},
};
const EditEntry EditingEntries[] = {
    {"Cu&t", QKeySequence::Cut, [](QLineEdit* f) { f->cut(); }, true, hasSelection},
    {"&Copy", QKeySequence::Copy, [](QLineEdit* f) { f->copy(); }, false, hasSelection},
    {"&Paste", QKeySequence::Paste, nullptr, true,
     [](const QLineEdit*) { return !QApplication::clipboard()->text().isEmpty(); }},
    {"Delete", QKeySequence::UnknownKey, [](QLineEdit* f) { f->del(); }, true, hasSelection},
};
const char* const SelectAllText = "Select All";

QString qtText(const char* text) {
    return QCoreApplication::translate("QLineEdit", text);
}

// Leaves an entry out altogether when the field is read-only and the entry would change it, or
// when it is Paste and the caller gave no paste function; an entry that merely has nothing to act
// on now is shown disabled. In a read-only field, only Copy remains of EditingEntries.
void addEntry(QMenu* menu, QLineEdit* field, const EditEntry& entry, const std::function<void()>& paste) {
    if ((entry.changesText && field->isReadOnly()) || (!entry.run && !paste))
        return;
    QString text = qtText(entry.text);
    // Text after a tab is shown in the menu's shortcut column without registering a shortcut on
    // the action.
    if (entry.keys != QKeySequence::UnknownKey)
        text += '\t' + QKeySequence(entry.keys).toString(QKeySequence::NativeText);
    QAction* action = entry.run ? menu->addAction(text, field, [field, run = entry.run] { run(field); })
                                : menu->addAction(text, field, paste);
    action->setEnabled(entry.enabled(field));
}

} // namespace

QMenu* createFieldMenu(QLineEdit* field, const QList<QAction*>& history, const QList<QAction*>& extras,
                       const std::function<void()>& paste) {
    auto* menu = new QMenu(field);
    // The menu deletes itself once closed, so a caller must not use the pointer after that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!field->isReadOnly()) {
        // Actions given as history replace the field's own Undo and Redo.
        if (history.isEmpty()) {
            for (const EditEntry& entry : FieldHistoryEntries)
                addEntry(menu, field, entry, paste);
        }
        for (QAction* action : history) {
            action->setShortcutVisibleInContextMenu(true);
            menu->addAction(action);
        }
        menu->addSeparator();
    }
    for (const EditEntry& entry : EditingEntries)
        addEntry(menu, field, entry, paste);
    menu->addSeparator();
    QAction* selectAll =
        menu->addAction(qtText(SelectAllText) + '\t' +
                            QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText),
                        field, &QLineEdit::selectAll);
    // Disabled for an empty field and when everything is already selected.
    selectAll->setEnabled(!field->text().isEmpty() && field->selectedText() != field->text());
    menu->addSeparator();
    menu->addActions(extras);
    return menu;
}

} // namespace shared_ui
