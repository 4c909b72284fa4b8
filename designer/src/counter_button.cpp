#include "designer/counter_button.h"

#include "designer/placement_and_colors.h"
#include "designer/window_action.h"
#include "shared_ui/focus_ring.h"
#include "shared_ui/fonts.h"

namespace designer {

CounterButton::CounterButton(QWidget* window, const QString& caption, const char* name,
                             const char* actionName, QKeyCombination keys, int right)
    : QPushButton(caption, window) {
    m_action = addWindowAction(window, caption, actionName, keys);
    setObjectName(name);
    setFont(shared_ui::pixelFont(shared_ui::faces::Verdana, 11));
    const int width = fontMetrics().horizontalAdvance(text()) + 16;
    setGeometry(right - width, 306, width, 19);
    connect(this, &QPushButton::clicked, m_action, &QAction::trigger);
    new shared_ui::FocusRing(this, WindowColor, 3);
    hide();
}

QString CounterButton::keysText() const {
    return m_action->shortcut().toString(QKeySequence::NativeText);
}

} // namespace designer
