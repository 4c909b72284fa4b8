// "Fit in 45": a button, shown while the code is over the limit, and Ctrl+Shift+F, which give the
// nickname the closest colouring whose code the game takes.
#pragma once

#include "designer/counter_button.h"

namespace designer {

class FitButton : public CounterButton {
    Q_OBJECT
public:
    // On the black above the counter's right end, where even the longest warning leaves room.
    explicit FitButton(QWidget* window);

    // Shown while the code is over the limit, enabled (with the key) when some colouring can fit.
    void showFor(bool overLimit, bool canFit);

signals:
    void fitRequested();
};

} // namespace designer
