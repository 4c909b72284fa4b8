/*
 * Sets up the shared SwatchPanel for a solid fill of one to five segments and passes its picks on
 * as segmentPicked, adding the segment count.
 */
#include "designer/panels/fill_panel.h"

namespace designer {

FillPanel::FillPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent)
    : SwatchPanel(parts(), colorDialog, parent) {
    // count() is read when a swatch is picked, so the signal carries the count of that moment.
    connect(this, &SwatchPanel::swatchPicked, this,
            [this](int k, model::Color color) { emit segmentPicked(count(), k, color); });
}

// Runs before the base class is constructed, so it must not use the panel's state.
SwatchPanel::Parts FillPanel::parts() {
    Parts parts;
    parts.panelName = "fillPanel";
    parts.countLabelName = "segmentCountLabel";
    parts.countBoxName = "segmentCountBox";
    parts.countItems = {{tr("1 part", "segments"), 1},
                        {tr("2 parts", "segments"), 2},
                        {tr("3 parts", "segments"), 3},
                        {tr("4 parts", "segments"), 4},
                        {tr("5 parts", "segments"), 5}};
    parts.countBoxHint = tr("Number of fill segments");
    parts.separatorName = "fillSeparator";
    parts.captionName = "fillLabel";
    parts.caption = tr("Solid fill:");
    parts.swatchName = "segmentSwatch";
    parts.swatchAccessibleName = tr("Colour of segment %1");
    return parts;
}

} // namespace designer
