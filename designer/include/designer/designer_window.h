// The designer's window: the nickname field, the operation panels, the preview and the code.
#pragma once

#include "designer/edit_history.h"
#include "designer/operation.h"
#include "designer/panels/style_panel.h"
#include "designer/preview_font.h"
#include "model/fills.h"
#include "model/nick_designer.h"
#include "shared_ui/application.h"
#include "shared_ui/color_dialog.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace designer {

inline constexpr shared_ui::ProgramIdentity Identity{"Zentik2", "org.zentik.Zentik2", "zentik2"};

class ChoiceBox;
class FillPanel;
class GradientPanel;
class PreviewView;
class ResetPanel;
class SpecialSymbolsPanel;
class SymbolPanel;

class DesignerWindow : public QWidget {
    Q_OBJECT
public:
    // The dialog defaults to the platform's own, with the two preset custom colours.
    explicit DesignerWindow(std::unique_ptr<shared_ui::ColorDialog> colorDialog = nullptr,
                            QWidget* parent = nullptr);
    ~DesignerWindow() override;

    const model::NickDesigner& model() const { return m_model; }
    const QUndoStack& history() const { return m_history; }

    // Lays the nickname out again and rewrites the code and the counter.
    void refreshPreview();

    // Shows the nickname a code describes, for editing: its text, colours and styles. Says near the
    // code field what the designer could not hold, or that the text holds no nickname.
    void loadNickCode(const QString& code);

    // Asks where to save a picture, starting from the suggested path, and answers with the path, or
    // empty when the user cancels. The platform's file dialog, opened without an event loop of its
    // own, unless set; a chooser that is set answers at once.
    using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void setSaveFileChooser(SaveFileChooser chooser);

    // The clock, in milliseconds, that tells a pause in typing apart (the system's unless set).
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }

signals:
    void previewRefreshed();

private:
    using ChosenPath = std::function<void(const QString& path)>;

    void createControls();
    void createPanels();
    void setTabOrderOfControls();
    void connectHandlers();
    // An action of the whole window, its shortcut working wherever the focus is.
    QAction* addWindowAction(const QString& text, const char* name, const QKeySequence& keys);

    // The operation the list names, or none for typed text that names none.
    void showOperationPanel();
    void nameChanged();
    // Puts a special symbol at the name field's cursor, in place of its selection, as typing it would;
    // one step of the history of its own.
    void insertSymbol(const QString& symbol);
    // The counter's caption for a code of that many UTF-16 units, in the interface's language.
    static QString counterCaption(std::size_t codeLength);
    // The counter's line counts the code as it is now.
    void showCounter();
    // The counter's line says what just happened for a moment, then counts again; the note is past.
    void showSign(const QString& sign);

    // The style box (in the style panel's order) now ticked or not sets its flag.
    void applyStyleBox(std::size_t box, bool ticked);
    // The style flags in the order of the style panel's boxes.
    static std::array<bool*, StylePanel::BoxCount> styleFlagsOfBoxes(model::StyleFlags& styles);
    void resetAll();
    void paintSegment(int k, model::Color color);
    void paintGradientStop(const model::GradientStop& stop);
    void paintSymbol(model::Color color);
    void paintRandomColours();

    void createLoadCodeAction();
    // Pastes the clipboard into the name field as the field would; a code pasted there is noted.
    void pasteIntoName();
    void showFieldMenu(QLineEdit* field, const QPoint& position);
    // Says in a note above the code field what the last load changed, or that a picture could not be
    // saved, until the next edit (no phrase hides the note). The tooltip holds the phrases whole, or
    // the text given.
    void showNote(const QStringList& phrases, const QString& toolTip = {});

    void createCopyCodeAction();
    // "Copy picture" in the preview's context menu, and Ctrl+Shift+I: the profile panel with the
    // nickname, as the preview shows it, on the clipboard.
    void createCopyPictureAction();
    // "Save picture…" in the preview's context menu, and Ctrl+S: the same picture as a PNG file where
    // the user says (in a browser, a download); a failure is said near the code field and changes
    // nothing else.
    void savePicture();
    // The platform's file dialog for saving a picture, window-modal.
    void openSaveDialog(const QString& suggested, ChosenPath chosen);
    // Puts the whole code on the clipboard and says so on the counter's line; an empty code, nothing.
    void copyCode();

    void createFitAction();
    // Shows the fit button while the code is over the limit, enabled when some colouring can fit.
    void updateFitButton();
    // Gives the nickname the closest colouring whose code fits the limit, as one step of the history.
    void fitCodeInLimit();

    void createHistoryActions();
    NickSnapshot snapshot() const;
    // Makes what the last action did one step of the history (nothing when it changed nothing).
    void recordStep(StepKind kind = StepKind::Other);
    // Shows the snapshot's nickname, colours and styles, as one change that records no step.
    void showSnapshot(const NickSnapshot& snapshot);
    // Shows it as the state the history's current step left (undo and redo).
    void applySnapshot(const NickSnapshot& snapshot);
    bool eventFilter(QObject* watched, QEvent* event) override;

    PreviewView* m_preview = nullptr;
    QWidget* m_selectionFrame = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    ChoiceBox* m_operationBox = nullptr;
    QStackedWidget* m_operationPanels = nullptr; // one page for each Operation, in its order
    ResetPanel* m_resetPanel = nullptr;
    FillPanel* m_fillPanel = nullptr;
    GradientPanel* m_gradientPanel = nullptr;
    SymbolPanel* m_symbolPanel = nullptr;
    StylePanel* m_stylePanel = nullptr;
    SpecialSymbolsPanel* m_specialSymbolsPanel = nullptr;
    QLabel* m_counterLabel = nullptr;
    QLabel* m_resultLabel = nullptr;
    QLineEdit* m_codeEdit = nullptr;
    QAction* m_loadCodeAction = nullptr;    // Ctrl+Shift+V, and in the two fields' context menus
    QAction* m_undoAction = nullptr;        // Ctrl+Z, wherever the focus is
    QAction* m_redoAction = nullptr;        // Ctrl+Shift+Z and Ctrl+Y
    QLabel* m_loadNoteLabel = nullptr;      // what the last load changed, until the next edit
    QAction* m_fitAction = nullptr;         // Ctrl+Shift+F, while the code is over 45 and a colouring can fit
    QPushButton* m_fitButton = nullptr;     // shown while the code is over 45
    QAction* m_copyCodeAction = nullptr;    // Ctrl+Shift+C, and the code field's button
    QAction* m_copyPictureAction = nullptr; // Ctrl+Shift+I, and in the preview's context menu
    QAction* m_savePictureAction = nullptr; // Ctrl+S, and in the preview's context menu
    std::function<void(const QString& suggested, ChosenPath chosen)> m_chooseSaveFile;
    QTimer m_signTimer; // how long the counter's line says what just happened

    QtTextMeasurer m_measurer;
    model::NickDesigner m_model{m_measurer};
    std::unique_ptr<shared_ui::ColorDialog> m_colorDialog;
    model::RandomColorGenerator m_random;
    QUndoStack m_history;
    NickSnapshot m_committed;       // the state the history's current step left
    int m_historyPaused = 0;        // while above 0, changes are parts of a step being made or undone
    bool m_insertingSymbol = false; // the name changes by a chosen symbol, not by a keystroke
    // Start and length of the name field's selection when it last lost the focus.
    std::optional<std::pair<int, int>> m_nameSelection;
    Clock m_clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
};

} // namespace designer
