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
    // Where the two panels differ: their names, captions and the places of the caption and the row.
    struct Design {
        const char* name;
        const char* countLabelName;
        QString countHint; // the hint of "Variant:", if any
        const char* countBoxName;
        QList<ChoiceBox::Item> countItems; // each with its count, from the fewest, which typed text means
        QString countBoxHint;
        const char* separatorName;
        QRect separator;
        const char* captionName;
        QString caption;
        QRect captionPlace;
        const char* swatchName; // swatches named swatchName1..5
        int swatchLeft;
        QString swatchAccessibleName; // with the swatch's number for %1
    };

    SwatchPanel(const Design& design, shared_ui::ColorDialog& colorDialog, QWidget* parent);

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
