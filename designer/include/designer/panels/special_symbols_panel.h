// The special symbols: a read-only list of special characters to select and copy; a double-click or
// Enter on one of them chooses it.
#pragma once

#include "designer/panels/operation_panel.h"

#include <optional>

class QTextEdit;

namespace designer {

class SpecialSymbolsPanel : public OperationPanel {
    Q_OBJECT
public:
    explicit SpecialSymbolsPanel(QWidget* parent);
    QList<QWidget*> focusChain() const override;

signals:
    // A character of the list (a surrogate pair whole) was double-clicked, or Enter pressed on it.
    void symbolChosen(const QString& symbol);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Laying the list out loads a font for each of its scripts: done when first shown, not at start-up.
    void showEvent(QShowEvent* event) override;

private:
    // The character that starts at position (UTF-16 units) of the list, a pair whole; empty for none.
    QString symbolAt(int position) const;
    // The position of the character under a point of the list's viewport; -1 for none.
    int hitPosition(const QPointF& point) const;

    QTextEdit* m_list;
    // Where the last click landed: the character under it, and where it left the cursor.
    struct Click {
        int symbol;
        int cursor;
    };
    std::optional<Click> m_click;
};

} // namespace designer
