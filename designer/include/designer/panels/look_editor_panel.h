// The look editor: the look as it paints along the nickname, a marker under the bar for each of its
// stops, how its colours mix and how many stops it has. The panel draws what the view model shows and
// turns every gesture into a call of the model's editor, which holds every rule of editing.
#pragma once

#include "designer/panels/operation_panel.h"
#include "model/designer_view_model.h"

#include <array>

class QLabel;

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
    // blend's drop-down.
    QList<QWidget*> focusChain() const override;

    void showEditor(const model::LookEditorShown& shown);
    // The chosen stop's marker takes the keyboard's focus.
    void focusChosenStop(Qt::FocusReason reason);

private:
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
    int m_chosen = 0;
};

} // namespace designer
