/*
 * Pairs a button that starts out hidden with a window action of the same caption, so that a click
 * and the shortcut run the same action.
 */
#include "designer/counter_button.h"

#include "designer/placement_and_colors.h"
#include "designer/shortcuts.h"
#include "designer/window_action.h"
#include "shared_ui/focus_ring.h"

namespace designer {

CounterButton::CounterButton(QWidget* window, const QString& caption, const char* name,
                             const char* actionName, QKeyCombination keys, int right)
    : QPushButton(caption, window) {
    m_action = addWindowAction(window, caption, actionName, keys);
    setObjectName(name);
    // On the counter's row, as wide as the caption.
    const model::DesignedPlace& row = model::DesignedPlaceOf("counterButtons");
    setFont(designedFont(*row.font));
    // Measured after setFont, since the width depends on the font. The right edge is the fixed
    // one: a 60-pixel caption gives a width of 76, so with right at 390 the button starts at 314.
    const int width = fontMetrics().horizontalAdvance(text()) + 16;
    setGeometry(right - width, row.top, width, row.height);
    connect(this, &QPushButton::clicked, m_action, &QAction::trigger);
    new shared_ui::FocusRing(this, WindowColor, 3);
    hide();
}

QString CounterButton::keysText() const {
    return shortcuts::text(m_action->shortcut());
}

} // namespace designer
