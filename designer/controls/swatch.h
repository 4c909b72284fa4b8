// A colour swatch: a rectangle filled with its brush colour inside a black 2 px outline.
#pragma once

#include "core/color.h"

#include <QWidget>

namespace designer {

class Swatch : public QWidget {
    Q_OBJECT
public:
    explicit Swatch(QWidget* parent = nullptr);

    core::Color colour() const { return m_brushColor; }
    void setColour(core::Color color);

signals:
    // A mouse button, any of them, was released over the swatch, or Enter or Space pressed on it.
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    core::Color m_brushColor = core::DefaultSymbolColor;
};

} // namespace designer
