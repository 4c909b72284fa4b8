// The designer's window: a view of the nickname being designed, as the view model shows it
// (model::DesignerViewModel), and the board that wires its controls to it. Every edit goes to the view
// model; each change it tells of is rendered in one place.
#pragma once

#include "designer/history_actions.h"
#include "designer/look_name_dialog.h"
#include "designer/looks_file.h"
#include "designer/looks_file_storage.h"
#include "designer/looks_transfer.h"
#include "designer/preview_font.h"
#include "designer/sharing_actions.h"
#include "model/designer_view_model.h"
#include "shared_ui/color_dialog.h"

#include <QList>
#include <QWidget>

#include <memory>

class QAction;
class QStackedWidget;
class QTimer;
class QVariant;

namespace designer {

class BrightenButton;
class ChoiceBox;
class CodeField;
class CounterLine;
class FillPanel;
class FitButton;
class GradientPanel;
class LookEditorPanel;
class LooksPanel;
class NameField;
class NoteLabel;
class PreviewView;
class ReadabilityLine;
class ResetPanel;
class SpecialSymbolsPanel;
class StylePanel;
class SymbolPanel;

class DesignerWindow : public QWidget {
    Q_OBJECT
public:
    // The dialog defaults to the platform's own, with the two preset custom colours; my looks are kept
    // in the file at looksPath (LooksFile::standardPath() unless given).
    explicit DesignerWindow(std::unique_ptr<shared_ui::ColorDialog> colorDialog = nullptr,
                            const QString& looksPath = {}, QWidget* parent = nullptr);
    ~DesignerWindow() override;

    const model::NickDesign& design() const { return m_view.Design(); }
    const model::EditHistory& history() const { return m_view.History(); }

    // Where a code to load comes from, which the note names when it holds none.
    using CodeSource = model::LoadSource;

    // Shows the nickname a code describes, for editing: its text, colours and styles; for a link to a
    // design, the code in its address. Says near the code field what the designer could not hold, or
    // that the text holds no nickname, or the link no code.
    void loadNickCode(const QString& codeOrLink, CodeSource source = CodeSource::Clipboard);

    void setSaveFileChooser(SharingActions::SaveFileChooser chooser);
    // How a look's name is asked for (the name dialog unless set), and the looks file to export to or
    // import from (the platform's file dialogs unless set).
    void setLookNameAsker(LookNameDialog::Asker asker);
    void setLooksFileChooser(LooksTransfer::FileChooser chooser);
    // The clock that tells a pause in typing apart (the system's unless set).
    void setClock(model::EditHistory::Clock clock);

private:
    void createControls();
    void createOperationPanels();
    void setTabOrderOfControls();
    void connectControls();
    void connectMyLooks();

    // The one place the window follows the view model: what the change was decides what is shown again.
    void showChange(model::DesignerViewModel::Change change);
    // The name field, the style boxes, the preview, the selection frame, the code, the buttons and what
    // reads badly on the panel as the design is now.
    void showDesign();
    void showPreview();
    // The counter's line and the note, as the view model says.
    void showMessages();
    // My looks' tiles, and which of them the look editor holds.
    void showMyLooks();
    // The look editor's panel, its chosen stop taking the focus.
    void openLookEditor();
    void askLookName(LookNameDialog::Purpose purpose, const QString& name,
                     std::function<void(const QString& name)> named);
    // The designer's address with the look's fragment on the clipboard.
    void copyLookLink(const model::LookDesign& look);
    // The operation's panel (none for typed text that names no operation).
    void showOperationPanel(const QVariant& operation);
    // The selection frame stands round the symbol of that number.
    void moveSelectionFrame(int number);
    // Puts a special symbol into the name field, one step of the history of its own.
    void insertSymbol(const QString& symbol);
    void showNameFieldMenu(const QPoint& position);
    // What the code field's menu offers after its own entries.
    QList<QAction*> codeFieldMenuExtras() const;
    bool looksPanelShown() const;
    void decideMyLookFitsShown();

    QtTextMeasurer m_measurer;
    model::EditHistory::Clock m_clock; // tells a pause in typing apart
    LooksFile m_looksFile;
    LooksFileStorage m_looksStorage;
    model::DesignerViewModel m_view;
    LookNameDialog::Asker m_askLookName;
    std::unique_ptr<shared_ui::ColorDialog> m_colorDialog;

    PreviewView* m_preview = nullptr;
    QWidget* m_selectionFrame = nullptr;
    NameField* m_nameEdit = nullptr;
    ChoiceBox* m_operationBox = nullptr;
    QStackedWidget* m_operationPanels = nullptr; // the panel of the chosen operation
    ResetPanel* m_resetPanel = nullptr;
    FillPanel* m_fillPanel = nullptr;
    GradientPanel* m_gradientPanel = nullptr;
    SymbolPanel* m_symbolPanel = nullptr;
    StylePanel* m_stylePanel = nullptr;
    SpecialSymbolsPanel* m_specialSymbolsPanel = nullptr;
    LooksPanel* m_looksPanel = nullptr;
    LookEditorPanel* m_lookEditorPanel = nullptr;
    CounterLine* m_counter = nullptr;
    CodeField* m_codeField = nullptr;
    NoteLabel* m_note = nullptr;
    FitButton* m_fitButton = nullptr;
    BrightenButton* m_brightenButton = nullptr;
    ReadabilityLine* m_readabilityLine = nullptr;
    QAction* m_loadCodeAction = nullptr; // Ctrl+Shift+V, and in the two fields' context menus
    SharingActions* m_sharing = nullptr;
    LooksTransfer* m_looksTransfer = nullptr;
    // Decides my looks' ticks once an edit has shown, while the looks panel shows them.
    QTimer* m_myLookFitsTimer = nullptr;
    HistoryActions* m_history = nullptr;
    unsigned m_signShown = 0; // the view model's number of the sign on the counter's line
};

} // namespace designer
