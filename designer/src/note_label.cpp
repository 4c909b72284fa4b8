#include "designer/note_label.h"

#include "designer/placement_and_colors.h"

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
    hide();
}

void NoteLabel::showNote(const QStringList& phrases, const QString& toolTip) {
    setToolTip(toolTip.isEmpty() ? sentence(phrases) : sentence({toolTip}));
    setAccessibleName(this->toolTip()); // a screen reader reads all of it, whatever is shown
    setVisible(!phrases.isEmpty());
    for (qsizetype shown = phrases.size(); shown > 0; --shown) {
        QStringList kept = phrases.mid(0, shown);
        if (shown < phrases.size())
            kept << tr("%1 more in the tooltip").arg(phrases.size() - shown);
        setText(sentence(kept));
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
