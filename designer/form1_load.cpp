// Loading a nickname code back into the designer: from the clipboard, by Ctrl+Shift+V or a context menu.
#include "designer/form1.h"

#include "core/code_loader.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace designer {
namespace {

// What the designer changed of a loaded code, in a few words each.
QStringList ChangeNotes(const core::LoadedNick& loaded) {
    const std::pair<core::LoadChange, QString> notes[] = {
        {core::LoadChange::StyleAfterFirstSymbol, TForm1::tr("стили после первого символа убраны")},
        {core::LoadChange::Capitals, TForm1::tr("буквы после $t стали заглавными")},
        {core::LoadChange::LinkTarget, TForm1::tr("адрес ссылки убран")},
        {core::LoadChange::UnclosedLinkTarget, TForm1::tr("«[» без «]» оставлен текстом")},
        {core::LoadChange::UnknownCode, TForm1::tr("неизвестные коды убраны")},
        {core::LoadChange::ShortColor, TForm1::tr("неполный код цвета дополнен нулями")},
        {core::LoadChange::TooLong, TForm1::tr("ник обрезан до 45 знаков")},
        {core::LoadChange::ExtraLines, TForm1::tr("прочитана только первая строка")},
        {core::LoadChange::ControlCharacters, TForm1::tr("управляющие символы убраны")},
    };
    QStringList changed;
    for (const auto& [change, note] : notes)
        if (loaded.Changed(change))
            changed << note;
    return changed;
}

} // namespace

void TForm1::CreateLoadCodeAction() {
    ActionLoadCode = new QAction(tr("Вставить код ника"), this);
    ActionLoadCode->setObjectName("ActionLoadCode");
    ActionLoadCode->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    ActionLoadCode->setShortcutContext(Qt::WindowShortcut);
    addAction(ActionLoadCode);
    connect(ActionLoadCode, &QAction::triggered, this,
            [this] { LoadNickCode(QApplication::clipboard()->text()); });
}

void TForm1::ShowContextMenuWithLoadCode(QLineEdit* field, const QPoint& position) {
    QMenu* menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The field's own undo would bypass the window's history: offer the window's instead.
    for (QAction* action : menu->actions()) {
        QAction* replacement = action->objectName() == "edit-undo"   ? ActionUndo
                               : action->objectName() == "edit-redo" ? ActionRedo
                                                                     : nullptr;
        if (replacement) {
            menu->insertAction(action, replacement);
            menu->removeAction(action);
        }
    }
    menu->addSeparator();
    menu->addAction(ActionLoadCode);
    menu->popup(field->mapToGlobal(position));
}

void TForm1::ShowLoadNote(const QString& note) {
    LabelLoadNote->setToolTip(note);
    LabelLoadNote->setText(
        LabelLoadNote->fontMetrics().elidedText(note, Qt::ElideRight, LabelLoadNote->width()));
    LabelLoadNote->setVisible(!note.isEmpty());
}

void TForm1::LoadNickCode(const QString& code) {
    const core::LoadedNick loaded = core::LoadNickCode(code.toStdU16String());
    if (loaded.text.empty()) {
        ShowLoadNote(tr("В буфере обмена нет кода ника"));
        return;
    }
    NickSnapshot shown{QString::fromStdU16String(loaded.text), {}, loaded.styles};
    for (std::size_t k = 0; k < core::MaxSymbols; ++k)
        shown.colors[k] = k < loaded.colors.size() ? loaded.colors[k] : core::DefaultSymbolColor;
    ShowSnapshot(shown);
    RecordStep(); // the load is one step
    const QStringList changed = ChangeNotes(loaded);
    ShowLoadNote(changed.isEmpty() ? QString() : tr("Код загружен, но %1").arg(changed.join("; ")));
}

} // namespace designer
