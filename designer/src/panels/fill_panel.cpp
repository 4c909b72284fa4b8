#include "designer/panels/fill_panel.h"

namespace designer {

FillPanel::FillPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : SwatchPanel({"fillPanel",
                   "segmentCountLabel",
                   {},
                   "segmentCountBox",
                   {{tr("1 part", "segments"), 1},
                    {tr("2 parts", "segments"), 2},
                    {tr("3 parts", "segments"), 3},
                    {tr("4 parts", "segments"), 4},
                    {tr("5 parts", "segments"), 5}},
                   tr("Number of fill segments"),
                   "fillSeparator",
                   QRect(96, 4, 17, 49),
                   "fillLabel",
                   tr("Solid fill:"),
                   QRect(120, 6, 116, 16),
                   "segmentSwatch",
                   120,
                   tr("Colour of segment %1")},
                  colorDialog, parent) {
    connect(this, &SwatchPanel::swatchPicked, this,
            [this](int k, model::Color color) { emit segmentPicked(count(), k, color); });
}

} // namespace designer
