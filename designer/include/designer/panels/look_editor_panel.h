// The look editor: the look as it paints along the nickname, a marker under the bar for each of its
// stops, how its colours mix and how many stops it has, and the button that keeps it among my looks. The
// panel draws what the view model shows and turns every gesture into a call of the model's editor, which
// holds every rule of editing.
#pragma once

#include "designer/panels/operation_panel.h"
#include "model/designer_view_model.h"

#include <array>

class QLabel;
class QMenu;
class QToolButton;

namespace shared_ui {
class ColorDialog;
}

namespace designer {

class ChoiceBox;
class LookBar;
class StopMarker;

class LookEditorPanel : public OperationPanel {
    Q_OBJECT
public:
    LookEditorPanel(model::LookEditor& editor, shared_ui::ColorDialog& colorDialog, QWidget* parent);
    // The bar, every marker (those of stops the look lacks are hidden, and Tab passes them) and the
    // blend's drop-down, and the save button.
    QList<QWidget*> focusChain() const override;

    void showEditor(const model::LookEditorShown& shown);
    // My look the editor holds, which "Save “name”" writes over (an empty name: none), and whether the
    // look differs from it.
    void showEditedMyLook(const QString& name, bool changed);
    // The chosen stop's marker takes the keyboard's focus.
    void focusChosenStop(Qt::FocusReason reason);

signals:
    void saveAsRequested();
    void saveEditedRequested();

private:
    // What saving offers: "Save “name”" while my look is edited, and "Save as my look…".
    void fillSaveMenu(QMenu* menu);
    void connectMarker(StopMarker* marker);
    // The colour dialog, opened on the chosen stop's colour.
    void recolorChosen();

    model::LookEditor& m_editor;
    shared_ui::ColorDialog& m_colorDialog;
    LookBar* m_bar;
    QWidget* m_stopRow;
    std::array<StopMarker*, model::MaxLookStops> m_markers{};
    ChoiceBox* m_blendBox;
    QLabel* m_countLabel;
    QToolButton* m_saveButton;
    int m_chosen = 0;
    QString m_editedName; // of my look being edited; empty: none
    bool m_editedChanged = false;
};

} // namespace designer
