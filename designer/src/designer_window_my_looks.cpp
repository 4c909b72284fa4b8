// The designer window's part in my looks: the looks panel's, the look editor's and the note's requests
// made into the view model's changes, the name asked for, files chosen, and the ticks of the tiles in
// sight decided once an edit has shown.
#include "designer/designer_window.h"

#include "designer/controls/choice_box.h"
#include "designer/note_label.h"
#include "designer/panels/look_editor_panel.h"
#include "designer/panels/looks_panel.h"
#include "designer/sharing_actions.h"
#include "model/look_text.h"

#include <QApplication>
#include <QClipboard>
#include <QStackedWidget>
#include <QTimer>

namespace designer {

// The panels, the transfer and the note must exist before this runs, as it connects their signals.
// The panels name a saved look by its id, and the strings are converted here to the types the view
// model takes.
void DesignerWindow::connectMyLooks() {
    // Another designer saved: the file is read again.
    connect(&m_looksFile, &LooksFile::changed, this, [this] { m_view.ReloadMyLooks(); });
    connect(m_looksPanel, &LooksPanel::lookSaveRequested, this,
            [this](const model::LookDesign& look, const QString& offeredName) {
                // The look is captured by value: the name arrives through a callback, which may
                // run after the signal's reference argument is gone.
                askLookName(LookNameDialog::Purpose::Save, offeredName, [this, look](const QString& name) {
                    m_view.SaveAsMyLook(name.toStdU16String(), look);
                });
            });
    connect(m_looksPanel, &LooksPanel::myLookChosen, this,
            [this](const QString& id, bool fitted) { m_view.ApplyMyLook(id.toStdString(), fitted); });
    connect(m_looksPanel, &LooksPanel::myLookEditRequested, this, [this](const QString& id) {
        m_view.EditMyLook(id.toStdString());
        openLookEditor();
    });
    connect(m_looksPanel, &LooksPanel::myLookRenameRequested, this,
            [this](const QString& id, const QString& name) {
                // The old name is only the text offered for editing; the rename itself goes by id.
                askLookName(LookNameDialog::Purpose::Rename, name, [this, id](const QString& newName) {
                    m_view.RenameMyLook(id.toStdString(), newName.toStdU16String());
                });
            });
    connect(m_looksPanel, &LooksPanel::myLookDeleteRequested, this,
            [this](const QString& id) { m_view.DeleteMyLook(id.toStdString()); });
    connect(m_looksPanel, &LooksPanel::lookLinkRequested, this, &DesignerWindow::copyLookLink);
    connect(m_looksPanel, &LooksPanel::exportRequested, this,
            [this] { m_looksTransfer->exportLooks(m_view.ExportMyLooks()); });
    // Import takes two steps: the transfer reads the text and hands it back through importRead, or
    // reports a phrase through importFailed.
    connect(m_looksPanel, &LooksPanel::importRequested, m_looksTransfer, &LooksTransfer::importLooks);
    connect(m_looksTransfer, &LooksTransfer::importRead, this,
            [this](const std::string& text) { m_view.ImportLooks(text); });
    connect(m_looksTransfer, &LooksTransfer::importFailed, this, [this](model::NotePhrase problem) {
        m_view.ShowNote({{problem, {}}});
    });
    connect(m_looksTransfer, &LooksTransfer::exportFailed, this,
            [this](const QString& path, const QString& error) {
                m_view.ShowNote(
                    {{model::NotePhrase::ExportFailed, {path.toStdU16String(), error.toStdU16String()}}});
            });
    // No look is passed to SaveAsMyLook here, unlike a save from the looks panel, which brings its
    // own look along. The shown look only supplies the name offered.
    connect(m_lookEditorPanel, &LookEditorPanel::saveAsRequested, this, [this] {
        askLookName(LookNameDialog::Purpose::Save, LooksPanel::shownName(m_view.Shown().lookEditor.look),
                    [this](const QString& name) { m_view.SaveAsMyLook(name.toStdU16String()); });
    });
    connect(m_lookEditorPanel, &LookEditorPanel::saveEditedRequested, this,
            [this] { m_view.SaveEditedMyLook(); });
    connect(m_note, &NoteLabel::offerActivated, this, [this] {
        // The offer is read at the click, so what runs is the offer standing then. With no default
        // case, a compiler can warn when a new offer is left unhandled.
        switch (m_view.Shown().noteOffer) {
        case model::NoteOffer::BringBackLook:
            m_view.BringBackLook();
            break;
        case model::NoteOffer::SaveLinkedLook:
            m_view.SaveLinkedLook();
            break;
        case model::NoteOffer::None:
            break;
        }
    });
}

// Replaces the way a name is asked for. askLookName calls it unchecked, so it must be callable.
void DesignerWindow::setLookNameAsker(LookNameDialog::Asker asker) {
    m_askLookName = std::move(asker);
}

void DesignerWindow::setLooksFileChooser(LooksTransfer::FileChooser chooser) {
    m_looksTransfer->setFileChooser(std::move(chooser));
}

void DesignerWindow::askLookName(LookNameDialog::Purpose purpose, const QString& name,
                                 std::function<void(const QString& name)> named) {
    m_askLookName(this, purpose, name, std::move(named));
}

void DesignerWindow::openLookEditor() {
    // The box's value for the editor is its panel, held as a QWidget pointer: a variant made from
    // the derived pointer type would have another type. The panel is then switched outright from
    // the box's value.
    m_operationBox->showValue(QVariant::fromValue<QWidget*>(m_lookEditorPanel));
    showOperationPanel(m_operationBox->value());
    // Once the menu has closed and given the focus back, the look's first stop takes it.
    QTimer::singleShot(0, m_lookEditorPanel,
                       [this] { m_lookEditorPanel->focusChosenStop(Qt::OtherFocusReason); });
}

void DesignerWindow::copyLookLink(const model::LookDesign& look) {
    // The look travels after the '#', the part of an address that a browser does not send to the
    // server.
    QApplication::clipboard()->setText(m_sharing->designerAddress() + '#' +
                                       QString::fromStdString(model::LookLinkFragment(look)));
    m_view.ShowSign(model::Sign::LinkCopied);
}

void DesignerWindow::showMyLooks() {
    const model::DesignerShown& shown = m_view.Shown();
    m_looksPanel->showMyLooks(shown.myLooks);
    QString edited;
    // The edited look's name is found by id. It stays empty when no look in the list has that id,
    // such as when none is being edited.
    for (const model::MyLookShown& look : shown.myLooks)
        if (look.id == shown.editedMyLook)
            edited = QString::fromStdU16String(look.look.name);
    m_lookEditorPanel->showEditedMyLook(edited, shown.editedMyLookChanged);
}

void DesignerWindow::decideMyLookFitsShown() {
    // Only the tiles in sight: the rest when they are scrolled to.
    const auto [first, count] = m_looksPanel->myLooksShown();
    // With no tile in sight there is nothing to decide, and the view model is not asked.
    if (count > 0)
        m_view.DecideMyLookFits(first, count);
}

// Both tests are needed: a hidden stack still has a current widget. isHidden, unlike isVisible,
// tells only whether the stack itself was hidden, so the answer does not change while the window
// around it is not on screen.
bool DesignerWindow::looksPanelShown() const {
    return !m_operationPanels->isHidden() && m_operationPanels->currentWidget() == m_looksPanel;
}

} // namespace designer
