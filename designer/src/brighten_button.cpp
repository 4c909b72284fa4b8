/*
 * Offers the button and its keyboard shortcut only while some letters are hard to read, and lists
 * those letters in the tooltip.
 */
#include "designer/brighten_button.h"

#include "designer/shortcuts.h"

#include <QAction>

namespace designer {

BrightenButton::BrightenButton(QWidget* window, int right)
    : CounterButton(window, tr("Brighten"), "brightenButton", "brightenAction", shortcuts::Brighten, right) {
    setAccessibleName(tr("Brighten the letters that are hard to read on the panel"));
    connect(action(), &QAction::triggered, this, &BrightenButton::brightenRequested);
    action()->setEnabled(false);
}

void BrightenButton::showFor(const QStringList& hardToRead) {
    const bool shown = !hardToRead.isEmpty();
    setVisible(shown);
    // A disabled action ignores its shortcut too, so the keys stop working together with the
    // hidden button.
    action()->setEnabled(shown);
    if (shown)
        setToolTip(tr("Brightens the letters that are hard to read on the panel: %1 (%2)")
                       .arg(hardToRead.join(", "), keysText()));
}

} // namespace designer
