// "Спец. символы zt": a read-only list of special characters to select and copy.
#pragma once

#include "designer/panels/operation_panel.h"

class QTextEdit;

namespace designer {

class SpecialSymbolsPanel : public OperationPanel {
    Q_OBJECT
public:
    explicit SpecialSymbolsPanel(QWidget* parent);
    QList<QWidget*> focusChain() const override;

protected:
    // Laying the list out loads a font for each of its scripts: done when first shown, not at start-up.
    void showEvent(QShowEvent* event) override;

private:
    QTextEdit* m_list;
};

} // namespace designer
