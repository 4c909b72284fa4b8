// "Заливка цветом": the number of segments and a swatch for each, whose colour fills its segment.
#pragma once

#include "designer/panels/operation_panel.h"
#include "model/color.h"

namespace shared_ui {
class ColorDialog;
}

namespace designer {

class ChoiceBox;
class SwatchRow;

class FillPanel : public OperationPanel {
    Q_OBJECT
public:
    FillPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent);
    QList<QWidget*> focusChain() const override;

    // The item index of the number of segments (0 for one segment), -1 for typed text.
    int variantIndex() const;

signals:
    // The colour was accepted in the dialog for segment k (1..5); its swatch shows it already.
    void colourPicked(int k, model::Color color);

private:
    // A new number of segments shows that many swatches, all in the default colour again.
    void showSwatches();

    ChoiceBox* m_segmentCountBox;
    SwatchRow* m_swatches;
};

} // namespace designer
