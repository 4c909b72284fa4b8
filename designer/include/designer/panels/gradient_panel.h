// "Заливка градиентом": the number of stops with a swatch for each, and the step of the gradient.
#pragma once

#include "designer/panels/operation_panel.h"
#include "model/fills.h"

namespace shared_ui {
class ColorDialog;
}

namespace designer {

class ChoiceBox;
class SwatchRow;

class GradientPanel : public OperationPanel {
    Q_OBJECT
public:
    GradientPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent);
    QList<QWidget*> focusChain() const override;

    // The item index of the number of stops (0 for two stops), -1 for typed text.
    int variantIndex() const;
    // The item index of the step ("Оптимизация": 0 for none), -1 for typed text.
    int stepIndex() const;

signals:
    // A colour was accepted for a stop, whose swatch shows it already; the stop holds its neighbours'
    // colours as their swatches show them.
    void stopPicked(const model::GradientStop& stop);

private:
    // A new number of stops or a new step shows the stops' swatches, all in the default colour again.
    void showSwatches();
    // The stop k whose colour was picked, with its neighbours' colours as their swatches show them.
    void reportStop(int k, model::Color color);

    ChoiceBox* m_stopCountBox;
    ChoiceBox* m_stepBox;
    SwatchRow* m_swatches;
};

} // namespace designer
