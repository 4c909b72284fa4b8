/*
 * A button, hidden until the code is over the limit, paired with a window action that carries its
 * shortcut. Click and shortcut both come out as the fitRequested signal; the fitting itself is
 * left to whoever receives it. The owner reports each change of the code through showFor.
 */
#include "designer/fit_button.h"

#include "designer/placement_and_colors.h"
#include "designer/window_action.h"
#include "model/nick_code.h"
#include "shared_ui/focus_ring.h"
#include "shared_ui/fonts.h"

namespace designer {

FitButton::FitButton(QWidget* window) : QPushButton(window) {
    m_action = addWindowAction(window, tr("Fit in %1").arg(model::CodeLimit), "fitAction",
                               Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    connect(m_action, &QAction::triggered, this, &FitButton::fitRequested);

    setText(m_action->text());
    setObjectName("fitButton");
    setFont(shared_ui::pixelFont(shared_ui::faces::Verdana, 11));
    // Eight pixels of margin on each side of the text; the right edge below stays at 393 whatever
    // the width.
    const int width = fontMetrics().horizontalAdvance(text()) + 16;
    setGeometry(393 - width, 306, width, 19);
    setAccessibleName(tr("Fit the nickname code in %1 characters").arg(model::CodeLimit));
    connect(this, &QPushButton::clicked, m_action, &QAction::trigger);
    new shared_ui::FocusRing(this, WindowColor, 3);
    hide();
}

// canFit matters only when overLimit is true. The tooltip goes stale while the button is hidden,
// but is set again whenever it is shown.
void FitButton::showFor(bool overLimit, bool canFit) {
    setVisible(overLimit);
    if (!overLimit) {
        // The shortcut would still work with the button hidden, so the action is switched off as
        // well.
        m_action->setEnabled(false);
        return;
    }
    m_action->setEnabled(canFit);
    setEnabled(canFit);
    setToolTip(
        canFit
            ? tr("Replaces the colours with the closest ones whose code fits in %1 characters (%2)")
                  .arg(model::CodeLimit)
                  .arg(m_action->shortcut().toString(QKeySequence::NativeText))
            : tr("Cannot fit: the text and its styles alone are over %1 characters").arg(model::CodeLimit));
}

} // namespace designer
