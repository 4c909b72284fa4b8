// The line above the counter that says how many letters are hard to read on the game's dark panel, beside
// the button that brightens them; nothing while every letter reads well.
#pragma once

#include <QLabel>

namespace designer {

class ReadabilityLine : public QLabel {
    Q_OBJECT
public:
    // From the counter's left to right.
    ReadabilityLine(QWidget* window, int right);

    // Says that so many letters are hard to read; hidden for none.
    void showCount(int letters);

private:
    int m_right;
};

} // namespace designer
