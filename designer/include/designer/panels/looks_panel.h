// The looks: a tile for each ready-made gradient, marked when the look fits into the game's limit for
// the nickname as it stands. Tab reaches the tiles and the arrows move among them.
#pragma once

#include "designer/panels/operation_panel.h"
#include "model/looks.h"

#include <vector>

namespace model {
class NickDesign;
}

namespace designer {

class LookTile;

class LooksPanel : public OperationPanel {
    Q_OBJECT
public:
    explicit LooksPanel(QWidget* parent);
    QList<QWidget*> focusChain() const override;

    // Marks the tiles whose look fits the design as it stands: bit k for look k.
    void showFits(unsigned fitting);

signals:
    // The player asked for the look over the whole nickname, fitted into the limit or as it is.
    void lookChosen(const model::Look& look, bool fitted);
    // The player asked to edit the look, from its tile's menu.
    void lookEditRequested(const model::Look& look);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString nameOf(model::LookName name);

    std::vector<LookTile*> m_tiles;
};

} // namespace designer
