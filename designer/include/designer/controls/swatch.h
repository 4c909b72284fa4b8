// A colour swatch: a button filled with its colour inside a black 2 px outline. Clicked, it asks the
// colour dialog for a new colour.
#pragma once

#include "designer/controls/color_button.h"
#include "model/color.h"

namespace shared_ui {
class ColorDialog;
}

namespace designer {

class Swatch : public ColorButton {
    Q_OBJECT
public:
    Swatch(shared_ui::ColorDialog& colorDialog, QWidget* parent);

    model::Color color() const { return m_color; }
    void setColor(model::Color color);

signals:
    // A colour was accepted in the dialog, opened by a click with any mouse button, by Enter or by Space;
    // the swatch shows it already.
    void colorPicked(model::Color color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pickColor();

    shared_ui::ColorDialog& m_colorDialog;
    model::Color m_color = model::DefaultSymbolColor;
};

} // namespace designer
