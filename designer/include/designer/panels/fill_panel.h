// The solid fill: the number of segments and a swatch for each, whose colour fills its segment.
#pragma once

#include "designer/panels/swatch_panel.h"

namespace designer {

class FillPanel : public SwatchPanel {
    Q_OBJECT
public:
    FillPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent);

signals:
    // Segment k (1..segmentCount) takes the colour accepted for it; its swatch shows it already.
    void segmentPicked(int segmentCount, int k, model::Color color);

private:
    // Its parts' names, texts and places.
    static Parts parts();
};

} // namespace designer
