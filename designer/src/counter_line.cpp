/*
 * Shows either the character count or, for a while, a sign in the same label. When a sign's time
 * is up only signTimeUp goes out; the count returns when showCount is called.
 */
#include "designer/counter_line.h"

#include "designer/placement_and_colors.h"
#include "model/designer_view_model.h"
#include "model/nick_code.h"

namespace designer {

CounterLine::CounterLine(QWidget* window) : QLabel(window) {
    placeControl(this, "counterLabel", tr("Length of the nickname code"));
    setColors(this, Qt::black, QColor(192, 192, 192));
    m_signTimer.setSingleShot(true);
    m_signTimer.setInterval(model::SignShownMs);
    connect(&m_signTimer, &QTimer::timeout, this, &CounterLine::signTimeUp);
}

QString CounterLine::caption(std::size_t codeLength, bool overLimit) {
    return (overLimit ? tr("Warning! Character limit exceeded (%1/%2)") : tr("Character limit (%1/%2)"))
        .arg(codeLength)
        .arg(model::CodeLimit);
}

void CounterLine::showCount(std::size_t codeLength, bool overLimit) {
    // Otherwise the old sign's timer would still emit signTimeUp over the count.
    m_signTimer.stop();
    setText(caption(codeLength, overLimit));
    adjustSize();
}

void CounterLine::showSign(const QString& sign) {
    // From the counter's left to the window's right margin.
    const int room = parentWidget()->width() - 2 * x();
    setText(fontMetrics().elidedText(sign, Qt::ElideMiddle, room));
    adjustSize();
    // Starting a running timer begins it anew, so a second sign gets its full time.
    m_signTimer.start();
}

} // namespace designer
