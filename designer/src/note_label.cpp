#include "designer/note_label.h"

#include "designer/placement_and_colors.h"

#include <QFocusEvent>

namespace designer {
namespace {

// The places the note may take, the first it fits in wins.
constexpr std::string_view Layouts[] = {{}, "two-lines"};

// How wide a shortened part of a phrase is at most, in pixels: half the note's line.
constexpr int ShortenedPartWidth = 160;

// The phrases as one sentence that begins with a capital.
QString sentence(const QStringList& phrases) {
    QString sentence = phrases.join("; ");
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

} // namespace

NoteLabel::NoteLabel(QWidget* window) : QLabel(window) {
    placeControl(this, "noteLabel");
    setAccessibleName(tr("Note"));
    setWordWrap(true);
    setColors(this, Qt::black, QColor(252, 195, 35));
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QLabel::linkActivated, this, &NoteLabel::offerActivated);
    hide();
}

void NoteLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // Tab onto the note lands on its link, which Enter then follows: a label would take a second Tab.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        QLabel::focusNextPrevChild(event->reason() == Qt::TabFocusReason);
}

void NoteLabel::dismiss() {
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void NoteLabel::showNote(const QStringList& phrases, const QString& toolTip, const QString& offer) {
    const QString said = toolTip.isEmpty() ? sentence(phrases) : sentence({toolTip});
    setToolTip(said);
    // A screen reader reads all of it, whatever is shown.
    setAccessibleName(offer.isEmpty() ? said : said + ' ' + offer);
    setVisible(!phrases.isEmpty());
    // Only an offer makes the note a stop of Tab, the link taking the keys.
    setFocusPolicy(offer.isEmpty() || phrases.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    // Plain text unless there is a link to show, in the window's light blue, which reads on the black.
    setTextFormat(offer.isEmpty() ? Qt::PlainText : Qt::RichText);
    const auto shownText = [&offer](const QString& text) {
        return offer.isEmpty()
                   ? text
                   : text.toHtmlEscaped() + QString(" <a href=\"offer\" style=\"color: %1\">%2</a>")
                                                .arg(WindowColor.name(), offer.toHtmlEscaped());
    };
    for (qsizetype shown = phrases.size(); shown > 0; --shown) {
        QStringList kept = phrases.mid(0, shown);
        if (shown < phrases.size())
            kept << tr("%1 more in the tooltip").arg(phrases.size() - shown);
        setText(shownText(sentence(kept)));
        for (const std::string_view layout : Layouts) {
            moveToDesignedPlace(this, "noteLabel", layout);
            if (heightForWidth(width()) <= height())
                return;
        }
    }
}

QString NoteLabel::shortened(const QString& part) const {
    return fontMetrics().elidedText(part, Qt::ElideMiddle, ShortenedPartWidth);
}

} // namespace designer
