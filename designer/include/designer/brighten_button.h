// "Brighten": a button beside where Fit in 45 appears, shown while some letters are hard to read on the
// game's dark panel, and Ctrl+Shift+B, which give those letters the nearest colours that read well.
#pragma once

#include "designer/counter_button.h"

#include <QStringList>

namespace designer {

class BrightenButton : public CounterButton {
    Q_OBJECT
public:
    // Its right edge at right.
    BrightenButton(QWidget* window, int right);

    // Shown, with the key, while some letters are hard to read; its tooltip names them, run by run (the
    // letters that stand one after another in the nickname).
    void showFor(const QStringList& hardToRead);

signals:
    void brightenRequested();
};

} // namespace designer
