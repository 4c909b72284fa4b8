// A tile of the looks panel: a button drawn as a small bar in a look's colours, with a tick when the look
// fits into the game's limit for the nickname as it stands. Clicked, it applies the look; with Shift held,
// or from its context menu, fitted; its menu also opens the look in the look editor.
#pragma once

#include "designer/controls/color_button.h"
#include "model/looks.h"

namespace designer {

class LookTile : public ColorButton {
    Q_OBJECT
public:
    LookTile(const model::Look& look, const QString& name, QWidget* parent);

    const model::Look& look() const { return m_look; }
    bool fits() const { return m_fits; }
    void setFits(bool fits);

signals:
    void applyRequested(const model::Look& look, bool fitted);
    // From the menu: the look, applied as it is, to be edited.
    void editRequested(const model::Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void describe();

    const model::Look& m_look;
    QString m_name;
    bool m_fits = true;
};

} // namespace designer
