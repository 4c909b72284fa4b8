// A ring around a control while the keyboard's focus is on it, for controls whose style shows the focus
// faintly or not at all (push buttons, a field's button).
#pragma once

#include <QColor>
#include <QWidget>

namespace shared_ui {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Follows the control from now on; the ring is drawn that many pixels outside its edge.
    FocusRing(QWidget* control, const QColor& color, int margin = 2);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QWidget* m_control;
    QColor m_color;
    int m_margin;
};

} // namespace shared_ui
