/*
 * A counter button that asks for the nickname code to be fitted within the limit. It changes no
 * colours itself: its action emits fitRequested, and showFor sets visibility, enabled state and
 * tooltip from the state it is given.
 */
#include "designer/fit_button.h"

#include "designer/shortcuts.h"
#include "model/designed_layout.h"
#include "model/nick_code.h"

#include <QAction>

namespace designer {
namespace {

// Fit in 45 ends the counter's row.
int rowEnd() {
    const model::DesignedPlace& row = model::DesignedPlaceOf("counterButtons");
    return row.left + row.width;
}

} // namespace

FitButton::FitButton(QWidget* window)
    : CounterButton(window, tr("Fit in %1").arg(model::CodeLimit), "fitButton", "fitAction",
                    shortcuts::FitInLimit, rowEnd()) {
    setAccessibleName(tr("Fit the nickname code in %1 characters").arg(model::CodeLimit));
    connect(action(), &QAction::triggered, this, &FitButton::fitRequested);
}

void FitButton::showFor(const model::FitButtonState& state) {
    setVisible(state.shown);
    // Set before the early return: the action can be triggered without the button, so it must
    // follow the state even while the button is hidden.
    action()->setEnabled(state.enabled);
    if (!state.shown)
        return;
    setEnabled(state.enabled);
    setToolTip(
        state.enabled
            ? tr("Replaces the colours with the closest ones whose code fits in %1 characters (%2)")
                  .arg(model::CodeLimit)
                  .arg(keysText())
            : tr("Cannot fit: the text and its styles alone are over %1 characters").arg(model::CodeLimit));
}

} // namespace designer
