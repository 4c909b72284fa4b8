/*
 * Builds the context menu of a line edit, with the caller's history actions in place of the
 * field's own undo and redo. An editable field gets history, cut, copy, paste and delete; a
 * read-only one keeps copy. Select All and the caller's extra actions close both forms. The menu
 * is returned unshown, so the caller pops it up, and it deletes itself on closing.
 */
#include "designer/field_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace designer {
namespace {

struct EditEntry {
    const char* text; // Qt's own text for it, translated in Qt's "QLineEdit" context
    QKeySequence keys;
    void (*run)(QLineEdit*); // none for pasting, which the window does its own way
    bool changesText;        // offered only where the field can be edited
    bool needsSelection;
};

// Qt's wording, kept out of this program's own translation: Qt's translations carry it.
const char* const CutText = "Cu&t";
const char* const CopyText = "&Copy";
const char* const PasteText = "&Paste";
const char* const DeleteText = "Delete";
const char* const SelectAllText = "Select All";

QString qtText(const char* text) {
    // Looked up at each call, so the text follows the translators installed when the menu is
    // built.
    return QCoreApplication::translate("QLineEdit", text);
}

} // namespace

QMenu* createFieldMenu(QLineEdit* field, const QList<QAction*>& history, const QList<QAction*>& extras,
                       const std::function<void()>& paste) {
    auto* menu = new QMenu(field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !field->isReadOnly();
    if (editable) {
        for (QAction* action : history) {
            action->setShortcutVisibleInContextMenu(true);
            menu->addAction(action);
        }
        menu->addSeparator();
    }
    const EditEntry entries[] = {
        {CutText, QKeySequence::Cut, [](QLineEdit* f) { f->cut(); }, true, true},
        {CopyText, QKeySequence::Copy, [](QLineEdit* f) { f->copy(); }, false, true},
        {PasteText, QKeySequence::Paste, nullptr, true, false},
        {DeleteText, QKeySequence(), [](QLineEdit* f) { f->del(); }, true, true},
    };
    for (const EditEntry& entry : entries) {
        // A read-only field drops Cut, Paste and Delete. An editable one drops Paste alone when
        // the caller passes an empty function.
        if ((entry.changesText && !editable) || (!entry.run && !paste))
            continue;
        QString text = qtText(entry.text);
        // Text after a tab appears in the menu's shortcut column. The key is only displayed, not
        // registered, so it cannot compete with the field's own handling of it.
        if (!entry.keys.isEmpty())
            text += '\t' + entry.keys.toString(QKeySequence::NativeText);
        // The function pointer is copied into the lambda because the entries array is gone by the
        // time the user picks something.
        QAction* action = entry.run ? menu->addAction(text, field, [field, run = entry.run] { run(field); })
                                    : menu->addAction(text, field, paste);
        // Paste is the one entry that needs no selection; it depends on the clipboard holding text
        // when the menu is built.
        if (entry.needsSelection)
            action->setEnabled(field->hasSelectedText());
        else
            action->setEnabled(!QApplication::clipboard()->text().isEmpty());
    }
    menu->addSeparator();
    QAction* selectAll =
        menu->addAction(qtText(SelectAllText) + '\t' +
                            QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText),
                        field, &QLineEdit::selectAll);
    // Greyed out when it would change nothing: the field is empty or its whole text is already
    // selected.
    selectAll->setEnabled(!field->text().isEmpty() && field->selectedText() != field->text());
    menu->addSeparator();
    // With no extras the separator above ends the menu, where QMenu by default does not draw it.
    menu->addActions(extras);
    return menu;
}

} // namespace designer
