// Loading a nickname code back into the designer: from the clipboard, by Ctrl+Shift+V or a context menu.
#include "designer/form1.h"

#include "core/code_loader.h"
#include "designer/field_menu.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace designer {
namespace {

// What the designer changed of a loaded code, in a few words each, in the order the note gives them.
QStringList ChangeNotes(const core::LoadedNick& loaded) {
    const std::pair<core::LoadChange, QString> notes[] = {
        {core::LoadChange::StyleAfterFirstSymbol, TForm1::tr("стили после 1-го символа убраны")},
        {core::LoadChange::Capitals, TForm1::tr("буквы после $t стали заглавными")},
        {core::LoadChange::LinkTarget, TForm1::tr("адрес ссылки убран")},
        {core::LoadChange::UnclosedLinkTarget, TForm1::tr("«[» без «]» оставлен текстом")},
        {core::LoadChange::UnknownCode, TForm1::tr("неизвестные коды убраны")},
        {core::LoadChange::ShortColor, TForm1::tr("неполный цвет дополнен нулями")},
        {core::LoadChange::TooLong, TForm1::tr("ник обрезан до 45 знаков")},
        {core::LoadChange::ExtraLines, TForm1::tr("прочитана только 1-я строка")},
        {core::LoadChange::ControlCharacters, TForm1::tr("управляющие символы убраны")},
    };
    QStringList changed;
    for (const auto& [change, note] : notes)
        if (loaded.Changed(change))
            changed << note;
    return changed;
}

// The phrases as one sentence that begins with a capital.
QString Sentence(const QStringList& phrases) {
    QString sentence = phrases.join("; ");
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

} // namespace

void TForm1::CreateLoadCodeAction() {
    ActionLoadCode =
        AddWindowAction(tr("Вставить код ника"), "ActionLoadCode", Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    connect(ActionLoadCode, &QAction::triggered, this,
            [this] { LoadNickCode(QApplication::clipboard()->text()); });
}

void TForm1::ShowContextMenuWithLoadCode(QLineEdit* field, const QPoint& position) {
    // The fields' own undo would bypass the window's history: the menu offers the window's instead.
    CreateFieldMenu(field, {ActionUndo, ActionRedo}, {ActionLoadCode})->popup(field->mapToGlobal(position));
}

void TForm1::ShowLoadNote(const QStringList& phrases) {
    LabelLoadNote->setToolTip(Sentence(phrases));
    LabelLoadNote->setVisible(!phrases.isEmpty());
    // The note reads whole: on one line beside "Результат:", else on two lines in a smaller size in
    // the black above the code field, and when even those cannot hold every phrase, the last give way
    // to their number (the tooltip holds them all).
    const struct {
        int pixelSize;
        QRect place;
    } layouts[] = {{11, QRect(72, 350, 321, 15)}, {10, QRect(72, 344, 321, 24)}};
    for (qsizetype shown = phrases.size(); shown > 0; --shown) {
        QStringList kept = phrases.mid(0, shown);
        if (shown < phrases.size())
            kept << tr("ещё %1 — в подсказке").arg(phrases.size() - shown);
        LabelLoadNote->setText(Sentence(kept));
        for (const auto& layout : layouts) {
            LabelLoadNote->setFont(widgets::PixelFont(widgets::faces::Verdana, layout.pixelSize));
            LabelLoadNote->setGeometry(layout.place);
            if (LabelLoadNote->heightForWidth(layout.place.width()) <= layout.place.height())
                return;
        }
    }
}

void TForm1::LoadNickCode(const QString& code) {
    const core::LoadedNick loaded = core::LoadNickCode(code.toStdU16String());
    if (loaded.text.empty()) {
        ShowLoadNote({tr("в буфере обмена нет кода ника")});
        return;
    }
    NickSnapshot shown{QString::fromStdU16String(loaded.text), {}, loaded.styles};
    for (std::size_t k = 0; k < core::MaxSymbols; ++k)
        shown.colors[k] = k < loaded.colors.size() ? loaded.colors[k] : core::DefaultSymbolColor;
    ShowSnapshot(shown);
    RecordStep(); // the load is one step
    ShowLoadNote(ChangeNotes(loaded));
}

} // namespace designer
