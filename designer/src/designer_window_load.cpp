// Loading a nickname code back into the designer: from the clipboard, by Ctrl+Shift+V or a context menu.
#include "designer/designer_window.h"

#include "designer/field_menu.h"
#include "model/code_loader.h"
#include "shared_ui/fonts.h"
#include "shared_ui/web_page.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace designer {
namespace {

// What the designer changed of a loaded code, in a few words each, in the order the note gives them.
QStringList ChangeNotes(const model::LoadedNick& loaded) {
    const std::pair<model::LoadChange, QString> notes[] = {
        {model::LoadChange::StyleAfterFirstSymbol,
         DesignerWindow::tr("styles after the 1st symbol left out")},
        {model::LoadChange::Capitals, DesignerWindow::tr("letters after $t made capitals")},
        {model::LoadChange::LinkTarget, DesignerWindow::tr("link target left out")},
        {model::LoadChange::UnclosedLinkTarget, DesignerWindow::tr("“[” without “]” kept as text")},
        {model::LoadChange::UnknownCode, DesignerWindow::tr("unknown codes left out")},
        {model::LoadChange::ShortColor, DesignerWindow::tr("short colour padded with zeros")},
        {model::LoadChange::TooLong, DesignerWindow::tr("nickname cut to 45 symbols")},
        {model::LoadChange::ExtraLines, DesignerWindow::tr("only the 1st line read")},
        {model::LoadChange::ControlCharacters, DesignerWindow::tr("control characters left out")},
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

void DesignerWindow::createLoadCodeAction() {
    m_loadCodeAction =
        addWindowAction(tr("Paste nickname code"), "loadCodeAction", Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    connect(m_loadCodeAction, &QAction::triggered, this,
            [this] { loadNickCode(QApplication::clipboard()->text()); });
}

void DesignerWindow::showFieldMenu(QLineEdit* field, const QPoint& position) {
    // The fields' own undo would bypass the window's history: the menu offers the window's instead.
    // A page gets the clipboard only with Ctrl+V or Ctrl+Shift+V: entries that would read it are left out.
    const bool readable = shared_ui::CanReadClipboardAtWill();
    std::function<void()> paste;
    if (readable && field == m_nameEdit)
        paste = [this] { pasteIntoName(); };
    CreateFieldMenu(field, {m_undoAction, m_redoAction},
                    readable ? QList<QAction*>{m_loadCodeAction} : QList<QAction*>{}, paste)
        ->popup(field->mapToGlobal(position));
}

void DesignerWindow::pasteIntoName() {
    const QString pasted = QApplication::clipboard()->text();
    m_nameEdit->paste();
    // The paste stays text, as pasting does; a code pasted by habit is told the key that loads it.
    if (model::LooksLikeNickCode(pasted.toStdU16String()))
        showNote({tr("looks like a nickname code: %1 loads it")
                      .arg(m_loadCodeAction->shortcut().toString(QKeySequence::NativeText))});
}

void DesignerWindow::showNote(const QStringList& phrases, const QString& toolTip) {
    m_loadNoteLabel->setToolTip(toolTip.isEmpty() ? Sentence(phrases) : Sentence({toolTip}));
    m_loadNoteLabel->setVisible(!phrases.isEmpty());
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
            kept << tr("%1 more in the tooltip").arg(phrases.size() - shown);
        m_loadNoteLabel->setText(Sentence(kept));
        for (const auto& layout : layouts) {
            m_loadNoteLabel->setFont(shared_ui::PixelFont(shared_ui::faces::Verdana, layout.pixelSize));
            m_loadNoteLabel->setGeometry(layout.place);
            if (m_loadNoteLabel->heightForWidth(layout.place.width()) <= layout.place.height())
                return;
        }
    }
}

void DesignerWindow::loadNickCode(const QString& code) {
    const model::LoadedNick loaded = model::LoadNickCode(code.toStdU16String());
    if (loaded.text.empty()) {
        showNote({tr("no nickname code on the clipboard")});
        return;
    }
    NickSnapshot shown{QString::fromStdU16String(loaded.text), {}, loaded.styles};
    for (std::size_t k = 0; k < model::MaxSymbols; ++k)
        shown.colors[k] = k < loaded.colors.size() ? loaded.colors[k] : model::DefaultSymbolColor;
    showSnapshot(shown);
    recordStep(); // the load is one step
    showNote(ChangeNotes(loaded));
}

} // namespace designer
