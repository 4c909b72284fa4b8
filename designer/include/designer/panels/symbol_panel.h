// One symbol: the number of one symbol, and a swatch whose colour that symbol takes.
#pragma once

#include "designer/panels/operation_panel.h"
#include "model/color.h"

class QLabel;

namespace shared_ui {
class ColorDialog;
}

namespace designer {

class SpinEdit;
class Swatch;

class SymbolPanel : public OperationPanel {
    Q_OBJECT
public:
    SymbolPanel(shared_ui::ColorDialog& colorDialog, QWidget* parent);
    QList<QWidget*> focusChain() const override;

    // The number in the field, which may lie outside the nickname (and outside 1..45 while typed).
    int number() const;
    // The highest number the field's arrows reach; the number itself stays.
    void setMaximumNumber(int maximum);

signals:
    // The number in the field changed, typed or stepped.
    void numberChanged(int number);
    // A colour was accepted for the symbol of that number; the swatch and the code beside it show it
    // already.
    void colorPicked(int number, model::Color color);

private:
    SpinEdit* m_numberEdit;
    Swatch* m_swatch;
    QLabel* m_codeLabel;
};

} // namespace designer
