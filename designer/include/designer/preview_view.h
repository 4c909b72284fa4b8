// The background picture with the preview labels painted over it (the window's m_preview).
#pragma once

#include "model/symbol_slots.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace designer {

class PreviewView : public QWidget {
    Q_OBJECT
public:
    explicit PreviewView(QWidget* parent = nullptr);

    // The labels to paint: every shadow under every display label, the display labels in the preview's
    // paint order. Repaints the band where labels changed, and nothing when none did.
    void setLabels(const model::LabelArray& shadows, const model::LabelArray& displays);

    const QPixmap& background() const { return m_background; }

    // The mock profile panel of the picture, where the nickname stands, in the preview's pixels.
    static constexpr QRect PanelArea{20, 132, 360, 172};
    // The panel with the nickname as the preview shows it, at the screen's pixel density.
    QImage panelPicture();
    QSize sizeHint() const override { return {400, 400}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A press on the picture ends here. Passed on, it would reach the window, and a window system that
    // raises the window on a press would close the context menu the press has just opened.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_background;
    model::LabelArray m_shadows;
    model::LabelArray m_displays;
};

} // namespace designer
