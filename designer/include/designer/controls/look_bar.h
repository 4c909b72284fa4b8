// The look editor's bar: the look as it paints along the nickname, one sample of it for each device pixel.
// A click on it asks for a stop where it was clicked; Enter or Space, for one where there is most room.
#pragma once

#include "model/look_design.h"

#include <QImage>
#include <QWidget>

namespace designer {

class LookBar : public QWidget {
    Q_OBJECT
public:
    explicit LookBar(QWidget* parent);

    void showLook(const model::LookDesign& look);
    // Where along the bar (0..1 inside it) a point of the screen stands: what a click or a drag means.
    double positionAt(const QPointF& globalPoint) const;

signals:
    void addStopRequested(double position);
    void addStopWithRoomRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    model::LookDesign m_look;
    QImage m_samples; // a row of the look's colours, as wide as the bar in device pixels
};

} // namespace designer
