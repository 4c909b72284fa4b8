#include "designer/preview_view.h"

#include "core/paint_order.h"
#include "designer/preview_font.h"
#include "widgets/color_convert.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"

#include <QPainter>

namespace designer {
namespace {

void PaintLabel(QPainter& painter, const core::LabelRecord& label) {
    if (!label.visible)
        return;
    const QFont font = PreviewFont(label.font);
    painter.setFont(font);
    painter.setPen(widgets::ToQColor(label.color));
    // Transparent labels: only the glyph, clipped to the label's own box.
    const QRect box(label.left, label.top, label.width, painter.fontMetrics().height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdU16String(label.caption));
}

} // namespace

PreviewView::PreviewView(const core::NickDesigner& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_background(widgets::DensityPicture("designer_background")) {}

void PreviewView::UpdateNameBar() {
    // Tall enough for the tallest preview font and its shadow; the whole width, as squeezed or
    // overlapping glyphs may stand anywhere along the line.
    constexpr int BandHeight = 3 * core::PreviewFontPixelSize;
    update(0, core::PreviewTop - core::PreviewFontPixelSize, width(), BandHeight);
}

void PreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    // Every shadow lies under every glyph.
    for (const core::LabelRecord& shadow : m_model.ShadowLabels)
        PaintLabel(painter, shadow);
    for (int slot : core::DisplayPaintOrder())
        PaintLabel(painter, m_model.DisplayLabels[static_cast<std::size_t>(slot - 1)]);
}

} // namespace designer

namespace designer {

SelectionFrame::SelectionFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SelectionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace designer
