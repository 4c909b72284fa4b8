// The mark of the control that has the keyboard's focus, for controls whose style shows the focus faintly
// or not at all: a ring around a push button or a field's button, or dots inside a control that is all
// colour (a colour swatch, a look's tile). It shows while the focus came by the keyboard.
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

namespace shared_ui {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // A ring in the colour, that many pixels outside the control's edge. Both kinds follow the control
    // from now on.
    FocusRing(QWidget* control, const QColor& color, int margin = 2);
    // Dots 3 pixels inside the edge of a control filled with the colours given: black or white, whichever
    // shows on its one colour; on several, white dots on a black line, which show on any of them.
    FocusRing(QWidget* control, const QList<QColor>& colorsUnder);

    // The control shows other colours now.
    void setColorsUnder(const QList<QColor>& colors);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Shape { Ring, Dots };

    FocusRing(QWidget* control, Shape shape, int margin);
    void follow();
    void paintRing(QPainter& painter);
    void paintDots(QPainter& painter);

    QWidget* m_control;
    Shape m_shape;
    QColor m_color;              // the ring's
    QList<QColor> m_colorsUnder; // what the dots stand on
    int m_margin;                // outside the control's edge; less than 0 inside it
};

} // namespace shared_ui
