// A colour swatch: a rectangle filled with its colour inside a black 2 px outline. Activated, it asks
// the colour dialog for a new colour.
#pragma once

#include "model/color.h"

#include <QWidget>

namespace shared_ui {
class ColorDialog;
}

namespace designer {

class Swatch : public QWidget {
    Q_OBJECT
public:
    explicit Swatch(shared_ui::ColorDialog& colorDialog, QWidget* parent = nullptr);

    model::Color color() const { return m_color; }
    void setColor(model::Color color);

signals:
    // A colour was accepted in the dialog, opened by a mouse button (any of them) released over the
    // swatch, or by Enter or Space on it; the swatch shows it already.
    void colorPicked(model::Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pickColor();

    shared_ui::ColorDialog& m_colorDialog;
    model::Color m_color = model::DefaultSymbolColor;
};

} // namespace designer
