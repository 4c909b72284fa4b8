// "Fit in 45": a button, shown while the code is over the limit, and Ctrl+Shift+F, which give the
// nickname the closest colouring whose code the game takes.
#pragma once

#include "designer/counter_button.h"
#include "model/designer_view_model.h"

namespace designer {

class FitButton : public CounterButton {
    Q_OBJECT
public:
    // On the black above the counter's right end, where even the longest warning leaves room.
    explicit FitButton(QWidget* window);

    // Shown and enabled (with the key) as the view model says.
    void showFor(const model::FitButtonState& state);

signals:
    void fitRequested();
};

} // namespace designer
