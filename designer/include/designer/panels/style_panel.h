// The text style: the six style boxes, each captioned in the look it gives the nickname.
#pragma once

#include "designer/panels/operation_panel.h"
#include "model/style.h"

#include <array>

class QCheckBox;

namespace designer {

class StylePanel : public OperationPanel {
    Q_OBJECT
public:
    explicit StylePanel(QWidget* parent);
    QList<QWidget*> focusChain() const override;

    // Ticks the boxes of the styles in the set, reporting nothing.
    void showStyles(model::StyleSet styles);

signals:
    // The user ticked or unticked the style's box.
    void toggled(model::Style style, bool ticked);

private:
    // In the panel's order, and the style of each.
    std::array<QCheckBox*, model::StyleCount> m_boxes{};
    std::array<model::Style, model::StyleCount> m_boxStyles{};
};

} // namespace designer
