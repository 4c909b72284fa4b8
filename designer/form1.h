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

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The dialog defaults to the platform's own, with the two preset custom colours.
    explicit TForm1(std::unique_ptr<widgets::ColorDialog> colorDialog = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    const core::NickDesigner& Model() const { return m_model; }
    const QUndoStack& History() const { return m_history; }

    // Lays the nickname out again and rewrites the code and the counter.
    void RefreshPreview();

    // Shows the nickname a code describes, for editing: its text, colours and styles. Says near the
    // code field what the designer could not hold, or that the text holds no nickname.
    void LoadNickCode(const QString& code);

signals:
    void PreviewRefreshed();

public:
    PreviewView* Image1 = nullptr;
    QWidget* RamkaSymbol = nullptr;
    QLineEdit* TntEditName = nullptr;
    ChoiceBox* ChoiceOperation = nullptr;
    QWidget* PanelDelOperation = nullptr;
    QWidget* PanelPaintColor = nullptr;
    QWidget* PanelPaintGradient = nullptr;
    QWidget* PanelTochechnaya = nullptr;
    QWidget* PanelStyles = nullptr;
    QWidget* PanelSymbols = nullptr;
    QLabel* LabelLimited = nullptr;
    QLabel* LabelResult = nullptr;
    QLineEdit* TntEditCode = nullptr;

    QPushButton* ButtonDelAll = nullptr;
    QPushButton* ButtonRandomColor = nullptr;
    ChoiceBox* ChoiceVariable1 = nullptr;
    ChoiceBox* ChoiceVariable2 = nullptr;
    ChoiceBox* GradientOptimized = nullptr;
    std::array<Swatch*, 11> Shapes{}; // Shape1..Shape11
    SpinEdit* EditNumSymbol = nullptr;
    QLabel* LabelCode = nullptr;
    std::array<QCheckBox*, 6> CheckBoxes{}; // CheckBox1..CheckBox6
    QTextEdit* TntMemoSymbols = nullptr;

    QAction* ActionLoadCode = nullptr;    // Ctrl+Shift+V, and in the two fields' context menus
    QAction* ActionUndo = nullptr;        // Ctrl+Z, wherever the focus is
    QAction* ActionRedo = nullptr;        // Ctrl+Shift+Z and Ctrl+Y
    QLabel* LabelLoadNote = nullptr;      // what the last load changed, until the next edit
    QAction* ActionFitCode = nullptr;     // Ctrl+Shift+F, while the code is over 45 and a colouring can fit
    QPushButton* ButtonFitCode = nullptr; // shown while the code is over 45

private:
    void CreateControls();
    void CreatePanels();
    void CreatePaintColorPanel();
    void CreatePaintGradientPanel();
    void CreateTochechnayaPanel();
    void CreateStylesPanel();
    void CreateSymbolsPanel();
    void FillSpecialSymbols();
    void SetTabOrder();
    void SetAccessibleNames();
    void ConnectHandlers();
    void CreateLoadCodeAction();
    void ShowContextMenuWithLoadCode(QLineEdit* field, const QPoint& position);
    // Shows what the last load changed (no phrase hides the note).
    void ShowLoadNote(const QStringList& phrases);

    // An action of the whole window, its shortcut working wherever the focus is.
    QAction* AddWindowAction(const QString& text, const char* name, const QKeySequence& keys);
    void CreateFitAction();
    // Shows the fit button while the code is over the limit, enabled when some colouring can fit.
    void UpdateFitButton();
    // Gives the nickname the closest colouring whose code fits the limit, as one step of the history.
    void FitCodeInLimit();

    void CreateHistoryActions();
    NickSnapshot Snapshot() const;
    // Makes what the last action did one step of the history (nothing when it changed nothing).
    void RecordStep(StepKind kind = StepKind::Other);
    // Shows the snapshot's nickname, colours and styles, as one change that records no step.
    void ShowSnapshot(const NickSnapshot& snapshot);
    // Shows it as the state the history's current step left (undo and redo).
    void ApplySnapshot(const NickSnapshot& snapshot);
    // The style flags in the order of their boxes, CheckBox1 to CheckBox6.
    static std::array<bool*, 6> StyleFlagsOfBoxes(core::StyleFlags& styles);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void FormCreate();
    void ChoiceOperationChange();
    void CheckBoxClick(int box);
    void ButtonDelAllClick();
    void TntEditNameChange();
    // The counter's caption for a code of that many UTF-16 units, in the interface's language.
    static QString CounterCaption(std::size_t codeLength);
    void EditNumSymbolChange() { RefreshPreview(); }

    Swatch* Shape(int number) const { return Shapes[static_cast<std::size_t>(number - 1)]; }
    void PickFillColor(Swatch* swatch, int k);
    void PickGradientColor(Swatch* swatch, Swatch* previous, Swatch* next, int k);
    void ChoiceVariable1Change();
    void ChoiceVariable2Change();
    void Shape11MouseUp();
    void ButtonRandomColorClick();

    QtTextMeasurer m_measurer;
    core::NickDesigner m_model{m_measurer};
    std::unique_ptr<widgets::ColorDialog> m_colorDialog;
    core::RandomColorGenerator m_random;
    QUndoStack m_history;
    NickSnapshot m_committed; // the state the history's current step left
    int m_historyPaused = 0;  // while above 0, changes are parts of a step being made or undone
};

} // namespace designer
