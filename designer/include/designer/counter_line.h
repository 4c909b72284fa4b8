// The counter's line: the code's length against the game's limit, or for a moment what just happened
// (the code or the picture copied, a picture saved).
#pragma once

#include <QLabel>
#include <QTimer>

#include <cstddef>

namespace designer {

class CounterLine : public QLabel {
    Q_OBJECT
public:
    explicit CounterLine(QWidget* window);

    // Counts a code of that many units, with a warning when it is over the limit.
    void showCount(std::size_t codeLength, bool overLimit);
    // Says what just happened on the whole line, never cut (a long file name gives way in its middle),
    // for the view model's SignShownMs at most: then signTimeUp.
    void showSign(const QString& sign);

signals:
    void signTimeUp();

private:
    // The caption for a code of that many UTF-16 units, in the interface's language.
    static QString caption(std::size_t codeLength, bool overLimit);

    QTimer m_signTimer;
};

} // namespace designer
