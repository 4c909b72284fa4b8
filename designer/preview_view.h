// The background picture with the preview labels painted over it (the window's Image1).
#pragma once

#include "core/nick_designer.h"

#include <QPixmap>
#include <QWidget>

namespace designer {

class PreviewView : public QWidget {
public:
    PreviewView(const core::NickDesigner& model, QWidget* parent);

    // Repaints the band the labels stand in: glyphs only ever change there.
    void UpdateNameBar();

    const QPixmap& Background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const core::NickDesigner& m_model;
    QPixmap m_background;
};

} // namespace designer

namespace designer {

// The selection frame: a white dotted 1 px outline that lets the mouse through.
class SelectionFrame : public QWidget {
public:
    explicit SelectionFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace designer
