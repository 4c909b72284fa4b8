// "Стиль написания": the six style boxes, each captioned in the look it gives the nickname.
#pragma once

#include "designer/panels/operation_panel.h"

#include <array>

class QCheckBox;

namespace designer {

class StylePanel : public OperationPanel {
    Q_OBJECT
public:
    // The boxes in the panel's order: bold, italic, wide, link, narrow, transparent.
    static constexpr std::size_t BoxCount = 6;
    using Ticks = std::array<bool, BoxCount>;

    explicit StylePanel(QWidget* parent);
    QList<QWidget*> focusChain() const override;

    // Unticks every ticked box, each reporting it as the user's untick would.
    void untickAll();
    // Ticks the boxes as given, reporting nothing.
    void showTicks(const Ticks& ticks);

signals:
    // Box (0..5, in the panel's order) was ticked or unticked, by the user or by untickAll().
    void toggled(std::size_t box, bool ticked);

private:
    std::array<QCheckBox*, BoxCount> m_boxes{};
};

} // namespace designer
