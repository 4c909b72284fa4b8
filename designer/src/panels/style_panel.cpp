/*
 * Shows a check box for each text style, with a caption drawn in the manner of its style. One
 * table describes the boxes, and the boxes and their styles are then stored under the same index.
 * A tick goes out as toggled with its style, while showStyles works the other way and sets the
 * ticks without sending anything.
 */
#include "designer/panels/style_panel.h"

#include "model/style_codes.h"

#include "designer/placement_and_colors.h"
#include "shared_ui/fonts.h"

#include <QCheckBox>

namespace designer {

StylePanel::StylePanel(QWidget* parent) : OperationPanel("stylePanel", parent) {
    using shared_ui::pixelFont;
    using shared_ui::faces::Verdana;
    // The boxes in the panel's order, which is also their order for Tab.
    struct BoxDesign {
        model::Style style;
        const char* name;
        QString caption;
        QRect place;
        QFont font;
        QColor color;
    };
    // A new style needs a row here, otherwise its entry stays empty and its box gets no name or
    // caption. Tab goes down the left column first, then through Wide and Link in the upper row,
    // then through Narrow and Transparent in the lower one.
    const BoxDesign designs[model::StyleCount] = {
        {model::Style::Bold, "boldBox", tr("Bold"), {8, 8, 97, 17}, pixelFont(Verdana, 13, true), Qt::black},
        {model::Style::Italic,
         "italicBox",
         tr("Italic"),
         {8, 24, 97, 17},
         pixelFont(Verdana, 13, false, true),
         Qt::black},
        {model::Style::Wide,
         "wideBox",
         tr("Wide"),
         {128, 8, 113, 17},
         pixelFont(shared_ui::faces::LucidaSansUnicode, 13, true),
         Qt::black},
        {model::Style::Link,
         "linkBox",
         tr("Link"),
         {248, 8, 81, 17},
         pixelFont(Verdana, 13, false, false, true),
         Qt::black},
        {model::Style::Narrow,
         "narrowBox",
         tr("Narrow"),
         {128, 24, 97, 17},
         pixelFont(shared_ui::faces::ArialNarrow, 13),
         Qt::black},
        // Wider than its designed 105 px, which the caption outgrows in the substitute of Verdana.
        {model::Style::Transparent,
         "transparentBox",
         tr("Transparent"),
         {248, 24, 129, 17},
         pixelFont(Verdana, 13),
         QColor(27, 27, 27)},
    };
    for (std::size_t k = 0; k < model::StyleCount; ++k) {
        const BoxDesign& design = designs[k];
        QCheckBox* box = placeControl(new QCheckBox(design.caption, this), design.name, design.place);
        box->setFont(design.font);
        // Starts from the box's own palette, so that only the colour of the caption changes.
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, design.color);
        box->setPalette(palette);
        // A player who knows the codes from the picker's card sees which one the box writes.
        const QString code = QString("$") + QChar(model::StyleCodeOf(design.style).letter);
        // One arg call with both texts fills the places in a single pass, so a percent sign in a
        // caption could not be taken for a place.
        box->setToolTip(tr("%1: writes %2").arg(design.caption, code));
        // The style is captured by value, because the table behind the reference is gone once the
        // constructor ends.
        connect(box, &QCheckBox::toggled, this,
                [this, style = design.style](bool ticked) { emit toggled(style, ticked); });
        m_boxes[k] = box;
        m_boxStyles[k] = design.style;
    }
}

// The table's order again, as the boxes were stored in the order of its rows.
QList<QWidget*> StylePanel::focusChain() const {
    return {m_boxes.begin(), m_boxes.end()};
}

void StylePanel::showStyles(model::StyleSet styles) {
    for (std::size_t k = 0; k < model::StyleCount; ++k) {
        // Without the blocker a tick changed here would go out as toggled, as if the user had
        // clicked the box. It is made anew for each box and ends with its turn of the loop.
        const QSignalBlocker blocker(m_boxes[k]);
        m_boxes[k]->setChecked(styles.Has(m_boxStyles[k]));
    }
}

} // namespace designer
