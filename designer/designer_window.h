// The designer's window: the nickname field, the operation panels, the preview and the code.
#pragma once

#include "core/fills.h"
#include "core/nick_designer.h"
#include "designer/controls/choice_box.h"
#include "designer/controls/spin_edit.h"
#include "designer/controls/swatch.h"
#include "designer/edit_history.h"
#include "designer/preview_font.h"
#include "widgets/application.h"
#include "widgets/color_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUndoStack>
#include <QWidget>

#include <array>
#include <memory>

namespace designer {

inline constexpr widgets::ProgramIdentity Identity{"Zentik2", "org.zentik.Zentik2", "zentik2"};

class PreviewView;

class DesignerWindow : public QWidget {
    Q_OBJECT
public:
    // The dialog defaults to the platform's own, with the two preset custom colours.
    explicit DesignerWindow(std::unique_ptr<widgets::ColorDialog> colorDialog = nullptr,
                            QWidget* parent = nullptr);
    ~DesignerWindow() override;

    const core::NickDesigner& model() const { return m_model; }
    const QUndoStack& history() const { return m_history; }

    // Lays the nickname out again and rewrites the code and the counter.
    void refreshPreview();

    // Shows the nickname a code describes, for editing: its text, colours and styles. Says near the
    // code field what the designer could not hold, or that the text holds no nickname.
    void loadNickCode(const QString& code);

signals:
    void previewRefreshed();

private:
    PreviewView* m_preview = nullptr;
    QWidget* m_selectionFrame = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    ChoiceBox* m_operationBox = nullptr;
    QWidget* m_resetPanel = nullptr;
    QWidget* m_fillPanel = nullptr;
    QWidget* m_gradientPanel = nullptr;
    QWidget* m_symbolPanel = nullptr;
    QWidget* m_stylePanel = nullptr;
    QWidget* m_specialSymbolsPanel = nullptr;
    QLabel* m_counterLabel = nullptr;
    QLabel* m_resultLabel = nullptr;
    QLineEdit* m_codeEdit = nullptr;

    QPushButton* m_resetAllButton = nullptr;
    QPushButton* m_randomColoursButton = nullptr;
    ChoiceBox* m_segmentCountBox = nullptr;
    ChoiceBox* m_stopCountBox = nullptr;
    ChoiceBox* m_gradientStepBox = nullptr;
    std::array<Swatch*, 5> m_segmentSwatches{};
    std::array<Swatch*, 5> m_stopSwatches{};
    Swatch* m_symbolSwatch = nullptr;
    SpinEdit* m_symbolNumberEdit = nullptr;
    QLabel* m_colourCodeLabel = nullptr;
    std::array<QCheckBox*, 6> m_styleBoxes{}; // bold, italic, wide, link, narrow, transparent
    QTextEdit* m_specialSymbolsEdit = nullptr;

    QAction* m_loadCodeAction = nullptr; // Ctrl+Shift+V, and in the two fields' context menus
    QAction* m_undoAction = nullptr;     // Ctrl+Z, wherever the focus is
    QAction* m_redoAction = nullptr;     // Ctrl+Shift+Z and Ctrl+Y
    QLabel* m_loadNoteLabel = nullptr;   // what the last load changed, until the next edit
    QAction* m_fitAction = nullptr;      // Ctrl+Shift+F, while the code is over 45 and a colouring can fit
    QPushButton* m_fitButton = nullptr;  // shown while the code is over 45

    void createControls();
    void createPanels();
    void createFillPanel();
    void createGradientPanel();
    void createSymbolPanel();
    void createStylePanel();
    void createSpecialSymbolsPanel();
    void fillSpecialSymbols();
    void setTabOrderOfControls();
    void setAccessibleNames();
    void connectHandlers();
    void createLoadCodeAction();
    void showFieldMenu(QLineEdit* field, const QPoint& position);
    // Shows what the last load changed (no phrase hides the note).
    void showLoadNote(const QStringList& phrases);

    // An action of the whole window, its shortcut working wherever the focus is.
    QAction* addWindowAction(const QString& text, const char* name, const QKeySequence& keys);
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
    // The style flags in the order of their boxes: bold, italic, wide, link, narrow, transparent.
    static std::array<bool*, 6> styleFlagsOfBoxes(core::StyleFlags& styles);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void showOperationPanel();
    void applyStyleBox(int box);
    void resetAll();
    void nameChanged();
    // The counter's caption for a code of that many UTF-16 units, in the interface's language.
    static QString counterCaption(std::size_t codeLength);
    void symbolNumberChanged() { refreshPreview(); }

    // Swatch k (1..5) of the fill's segments and of the gradient's stops.
    Swatch* segmentSwatch(int k) const { return m_segmentSwatches[static_cast<std::size_t>(k - 1)]; }
    Swatch* stopSwatch(int k) const { return m_stopSwatches[static_cast<std::size_t>(k - 1)]; }
    void pickSegmentColour(Swatch* swatch, int k);
    void pickStopColour(Swatch* swatch, Swatch* previous, Swatch* next, int k);
    void showSegmentSwatches();
    void showStopSwatches();
    void pickSymbolColour();
    void paintRandomColours();

    QtTextMeasurer m_measurer;
    core::NickDesigner m_model{m_measurer};
    std::unique_ptr<widgets::ColorDialog> m_colorDialog;
    core::RandomColorGenerator m_random;
    QUndoStack m_history;
    NickSnapshot m_committed; // the state the history's current step left
    int m_historyPaused = 0;  // while above 0, changes are parts of a step being made or undone
};

} // namespace designer
