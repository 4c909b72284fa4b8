#include "designer/readability_line.h"

#include "designer/placement_and_colors.h"

namespace designer {
namespace {

// The places the line may take, the first it fits in wins: one line beside the buttons, or two in a
// smaller face on the black between the panel's picture and the counter.
constexpr std::string_view Layouts[] = {{}, "two-lines"};

} // namespace

ReadabilityLine::ReadabilityLine(QWidget* window, int right) : QLabel(window), m_right(right) {
    setObjectName("readabilityLabel");
    setAccessibleName(tr("Letters that are hard to read on the panel")); // until it says how many
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setColors(this, Qt::black, QColor(252, 195, 35));
    hide();
}

void ReadabilityLine::showCount(int letters) {
    setVisible(letters > 0);
    if (letters == 0)
        return;
    // English has one form for one letter and one for more; the translations have as many as they need.
    setText(letters == 1 ? tr("1 letter is hard to read on the panel")
                         : tr("%n letters are hard to read on the panel", nullptr, letters));
    setAccessibleName(text());
    for (const std::string_view layout : Layouts) {
        const model::DesignedPlace& place = model::DesignedPlaceOf("readabilityLabel", layout);
        setFont(designedFont(*place.font));
        setGeometry(place.left, place.top, m_right - place.left, place.height);
        if (heightForWidth(width()) <= height())
            return;
    }
}

} // namespace designer
