// What the solid fill's and the gradient's panels share: a drop-down of how many colours, and a row of
// swatches, as many as it says, each asking the colour dialog for its colour.
#pragma once

#include "designer/controls/choice_box.h"
#include "designer/panels/operation_panel.h"
#include "model/color.h"

#include <vector>

namespace shared_ui {
class ColorDialog;
}

namespace designer {

class SwatchRow;

class SwatchPanel : public OperationPanel {
    Q_OBJECT
public:
    QList<QWidget*> focusChain() const override;

protected:
    // Where the two panels differ: the names, texts and places of their parts, set one by one.
    struct Parts {
        const char* panelName = nullptr;
        const char* countLabelName = nullptr;
        QString countLabelHint; // the hint of "Variant:", if any
        const char* countBoxName = nullptr;
        QList<ChoiceBox::Item> countItems; // each with its count, from the fewest, which typed text means
        QString countBoxHint;
        const char* separatorName = nullptr;
        const char* captionName = nullptr;
        QString caption;
        const char* swatchName = nullptr; // swatches named swatchName1..5
        QString swatchAccessibleName;     // with the swatch's number for %1
    };

    SwatchPanel(const Parts& parts, shared_ui::ColorDialog& colorDialog, QWidget* parent);

    // How many colours the drop-down names; the fewest for typed text.
    int count() const;
    const SwatchRow& swatches() const { return *m_swatches; }
    // Every swatch in the default colour again, as many shown as count() says.
    void showSwatches();
    // The drop-down names as many colours as given, and the swatches show them.
    void showColors(const std::vector<model::Color>& colors);

signals:
    // A colour was accepted in the dialog for swatch k (1..5), which shows it already.
    void swatchPicked(int k, model::Color color);

private:
    ChoiceBox* m_countBox;
    SwatchRow* m_swatches;
};

} // namespace designer
