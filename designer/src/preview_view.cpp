#include "designer/preview_view.h"

#include "designer/preview_font.h"
#include "model/paint_order.h"
#include "shared_ui/color_convert.h"
#include "shared_ui/fonts.h"
#include "shared_ui/pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace designer {
namespace {

void paintLabel(QPainter& painter, const model::LabelRecord& label) {
    if (!label.visible)
        return;
    const QFont font = previewFont(label.font);
    painter.setFont(font);
    painter.setPen(shared_ui::toQColor(label.color));
    // Transparent labels: only the glyph, clipped to the label's own box.
    const QRect box(label.left, label.top, label.width, painter.fontMetrics().height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdU16String(label.caption));
}

} // namespace

PreviewView::PreviewView(QWidget* parent)
    : QWidget(parent), m_background(shared_ui::densityPicture("designer_background")) {}

void PreviewView::setLabels(const model::LabelArray& shadows, const model::LabelArray& displays) {
    // The rows a label can draw in: tall enough for the tallest preview font and its shadow, and the
    // whole width, as squeezed or overlapping glyphs may stand anywhere along the line.
    QRect band;
    const auto noteChange = [&](const model::LabelRecord& before, const model::LabelRecord& after) {
        if (before == after)
            return;
        for (const model::LabelRecord* label : {&before, &after})
            if (label->visible)
                band |= QRect(0, label->top - model::PreviewFontPixelSize, width(),
                              3 * model::PreviewFontPixelSize);
    };
    for (std::size_t k = 0; k < m_displays.size(); ++k) {
        noteChange(m_shadows[k], shadows[k]);
        noteChange(m_displays[k], displays[k]);
    }
    m_shadows = shadows;
    m_displays = displays;
    if (!band.isEmpty())
        update(band);
}

QImage PreviewView::panelPicture() {
    const qreal density = devicePixelRatioF();
    QImage picture(PanelArea.size() * density, QImage::Format_RGB32);
    picture.setDevicePixelRatio(density);
    // The preview paints itself into the picture, as on the screen, only moved to the panel's corner.
    render(&picture, QPoint(), QRegion(PanelArea), RenderFlag::DrawWindowBackground);
    return picture;
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    // Every shadow lies under every glyph.
    for (const model::LabelRecord& shadow : m_shadows)
        paintLabel(painter, shadow);
    for (int slot : model::DisplayPaintOrder())
        paintLabel(painter, m_displays[static_cast<std::size_t>(slot - 1)]);
}

} // namespace designer
