// A colour swatch: a rectangle filled with its brush colour inside a black 2 px outline.
#pragma once

#include "model/color.h"

#include <QWidget>

namespace designer {

class Swatch : public QWidget {
    Q_OBJECT
public:
    explicit Swatch(QWidget* parent = nullptr);

    model::Color color() const { return m_color; }
    void setColor(model::Color color);

signals:
    // A mouse button, any of them, was released over the swatch, or Enter or Space pressed on it.
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    model::Color m_color = model::DefaultSymbolColor;
};

} // namespace designer
