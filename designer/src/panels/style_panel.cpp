/*
 * Builds one check box for each text style and keeps the boxes in step with the design in both
 * directions. A tick by the user goes out as toggled with the style it stands for, while
 * showStyles sets the ticks from a style set without announcing them. Both paths rest on m_boxes
 * and m_boxStyles, which the constructor fills side by side under the same index.
 */
#include "designer/panels/style_panel.h"

#include "model/style_codes.h"

#include "designer/placement_and_colors.h"

#include <QCheckBox>

namespace designer {

StylePanel::StylePanel(QWidget* parent) : OperationPanel("stylePanel", parent) {
    // The boxes in the panel's order, which is also their order for Tab; each caption in its own look.
    struct BoxDesign {
        model::Style style;
        const char* name;
        QString caption;
        QColor color;
    };
    const BoxDesign designs[model::StyleCount] = {
        {model::Style::Bold, "boldBox", tr("Bold"), Qt::black},
        {model::Style::Italic, "italicBox", tr("Italic"), Qt::black},
        {model::Style::Wide, "wideBox", tr("Wide"), Qt::black},
        {model::Style::Link, "linkBox", tr("Link"), Qt::black},
        {model::Style::Narrow, "narrowBox", tr("Narrow"), Qt::black},
        {model::Style::Transparent, "transparentBox", tr("Transparent"), QColor(27, 27, 27)},
    };
    for (std::size_t k = 0; k < model::StyleCount; ++k) {
        const BoxDesign& design = designs[k];
        QCheckBox* box = placeControl(new QCheckBox(design.caption, this), design.name);
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, design.color);
        box->setPalette(palette);
        // A player who knows the codes from the picker's card sees which one the box writes.
        const QString code = QString("$") + QChar(model::StyleCodeOf(design.style).letter);
        box->setToolTip(tr("%1: writes %2").arg(design.caption, code));
        // The style is captured by value, because design refers into a local table that is gone
        // once the constructor returns.
        connect(box, &QCheckBox::toggled, this,
                [this, style = design.style](bool ticked) { emit toggled(style, ticked); });
        m_boxes[k] = box;
        m_boxStyles[k] = design.style;
    }
}

QList<QWidget*> StylePanel::focusChain() const {
    return {m_boxes.begin(), m_boxes.end()};
}

void StylePanel::showStyles(model::StyleSet styles) {
    for (std::size_t k = 0; k < model::StyleCount; ++k) {
        // Without the blocker, setChecked would emit toggled for every box whose tick changes, and
        // a design being shown would come back as the user's edit.
        const QSignalBlocker blocker(m_boxes[k]);
        m_boxes[k]->setChecked(styles.Has(m_boxStyles[k]));
    }
}

} // namespace designer
