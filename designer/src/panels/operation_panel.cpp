/*
 * Gives the operation panels their object name, colours and a 13 px Verdana, which child widgets
 * inherit unless they set their own font.
 */
#include "designer/panels/operation_panel.h"

#include "designer/placement_and_colors.h"
#include "shared_ui/fonts.h"

namespace designer {

OperationPanel::OperationPanel(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setColors(this, PanelColor, Qt::black);
    setFont(shared_ui::pixelFont(shared_ui::faces::Verdana, 13));
}

} // namespace designer
