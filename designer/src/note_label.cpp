#include "designer/note_label.h"

#include "designer/placement_and_colors.h"
#include "model/nick_design.h"
#include "shared_ui/fonts.h"

namespace designer {
namespace {

// The places the note may take, the first it fits in wins.
const struct NoteLayout {
    int pixelSize;
    QRect place;
} Layouts[] = {{11, QRect(72, 350, 321, 15)}, {10, QRect(72, 344, 321, 24)}};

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

NoteLabel::NoteLabel(model::NickDesign& design, QWidget* window) : QLabel(window) {
    placeControl(this, "noteLabel", Layouts[0].place);
    setAccessibleName(tr("Note"));
    setFont(shared_ui::pixelFont(shared_ui::faces::Verdana, Layouts[0].pixelSize));
    setWordWrap(true);
    setColors(this, Qt::black, QColor(252, 195, 35));
    hide();
    design.AddListener([this](model::EditKind) { dismiss(); });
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
        for (const NoteLayout& layout : Layouts) {
            setFont(shared_ui::pixelFont(shared_ui::faces::Verdana, layout.pixelSize));
            setGeometry(layout.place);
            if (heightForWidth(layout.place.width()) <= layout.place.height())
                return;
        }
    }
}

QString NoteLabel::shortened(const QString& part) const {
    return fontMetrics().elidedText(part, Qt::ElideMiddle, ShortenedPartWidth);
}

} // namespace designer
