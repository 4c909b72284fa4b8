// Five colour swatches in a row on a panel, each asking the colour dialog for its colour: the fill's
// segments and the gradient's stops.
#pragma once

#include "model/color.h"

#include <QList>
#include <QObject>

#include <array>

class QWidget;

namespace shared_ui {
class ColorDialog;
}

namespace designer {

class Swatch;

class SwatchRow : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = 5;

    // Swatches named name1..name5 from left, 32 px apart, each named to assistive technology by
    // accessibleName with its number for %1.
    SwatchRow(shared_ui::ColorDialog& colorDialog, QWidget* panel, const char* name,
              const QString& accessibleName);

    QList<QWidget*> focusChain() const;
    // The colour swatch k (1..5) shows; the default colour for a number outside the row.
    model::Color color(int k) const;
    // Every swatch in the default colour again, and the first visible ones shown.
    void reset(int visible);
    // Swatch k (1..5) shows the colour.
    void setColor(int k, model::Color color);

signals:
    // A colour was accepted in the dialog for swatch k (1..5), which shows it already.
    void picked(int k, model::Color color);

private:
    std::array<Swatch*, Count> m_swatches{};
};

} // namespace designer
