/*
 * Offers two buttons, one to reset everything and one for random colours, and forwards their
 * clicks as the panel's own signals, leaving the work to whoever is connected.
 */
#include "designer/panels/reset_panel.h"

#include "designer/placement_and_colors.h"
#include "shared_ui/focus_ring.h"

#include <QPushButton>

namespace designer {

ResetPanel::ResetPanel(QWidget* parent) : OperationPanel("resetPanel", parent) {
    auto* resetAll = placeControl(new QPushButton(tr("Reset all"), this), "resetAllButton");
    // Not passed through tr(), so the caption is the same in every language.
    auto* random = placeControl(new QPushButton("RandomColor", this), "randomColorsButton");
    connect(resetAll, &QPushButton::clicked, this, &ResetPanel::resetAllClicked);
    connect(random, &QPushButton::clicked, this, &ResetPanel::randomColorsClicked);
    m_resetAllButton = resetAll;
    m_randomColorsButton = random;
    for (QWidget* button : {m_resetAllButton, m_randomColorsButton})
        new shared_ui::FocusRing(button, WindowColor, 3);
}

QList<QWidget*> ResetPanel::focusChain() const {
    // The reset button comes first in the Tab order.
    return {m_resetAllButton, m_randomColorsButton};
}

} // namespace designer
