/*
 * Gives a panel its object name, colours and Verdana font, which child controls inherit unless
 * they set their own.
 */
#include "designer/panels/operation_panel.h"

#include "designer/design.h"
#include "widgets/fonts.h"

namespace designer {

OperationPanel::OperationPanel(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    SetColors(this, PanelColor, Qt::black);
    setFont(widgets::PixelFont(widgets::faces::Verdana, 13));
}

} // namespace designer
