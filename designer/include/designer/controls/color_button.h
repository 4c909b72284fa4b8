// What a colour swatch and a look's tile share: a button that is all colour. Tab reaches it, and a
// click leaves the focus in the field the user was typing in; Enter clicks it as Space does, a key held
// down clicks it once, the arrows are its panel's, and its focus mark is dots that show on its colours.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>

namespace shared_ui {
class FocusRing;
}

namespace designer {

class ColorButton : public QAbstractButton {
    Q_OBJECT
protected:
    // It shows the colours given, which its focus mark is drawn to show on.
    ColorButton(const QList<QColor>& colors, QWidget* parent);

    // It shows other colours now.
    void setShownColors(const QList<QColor>& colors);

    void keyPressEvent(QKeyEvent* event) override;

private:
    shared_ui::FocusRing* m_focusRing;
};

} // namespace designer
