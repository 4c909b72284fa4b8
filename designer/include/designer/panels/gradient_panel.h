// The gradient: the number of stops with a swatch for each, and how many symbols share each colour.
#pragma once

#include "designer/panels/swatch_panel.h"
#include "model/fills.h"
#include "model/looks.h"

namespace designer {

class GradientPanel : public SwatchPanel {
    Q_OBJECT
public:
    GradientPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent);
    QList<QWidget*> focusChain() const override;
    // Shows the look's stops as the panel's own, without runs, so that changing one of them goes on
    // from the look.
    void showLook(const model::Look& look);
    // The colours of the stops the panel shows, first to last.
    std::vector<model::Color> stopColors() const;

signals:
    // A colour was accepted for a stop of stopCount, whose swatch shows it already, with its neighbours'
    // colours as their swatches show them; runs of runLength symbols share one colour (0: no runs).
    void stopPicked(int stopCount, int runLength, const model::GradientStop& stop);

private:
    // Its parts' names, texts and places.
    static Parts parts();

    // The symbols that share one colour, as the step box says: none (0) for one and for typed text.
    int runLength() const;

    ChoiceBox* m_stepBox;
};

} // namespace designer
