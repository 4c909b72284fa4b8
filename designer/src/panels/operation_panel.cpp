#include "designer/panels/operation_panel.h"

#include "designer/placement_and_colors.h"

namespace designer {

OperationPanel::OperationPanel(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setColors(this, PanelColor, Qt::black);
    // The panels' face, which their labels and boxes take unless they have their own.
    setFont(designedFont(*model::DesignedPlaceOf("operationPanels").font));
}

} // namespace designer
