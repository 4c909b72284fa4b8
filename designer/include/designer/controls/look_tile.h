// A tile of the looks panel: a button drawn as a small bar in a look's colours, with a tick when the look
// fits into the game's limit for the nickname as it stands. Clicked, it applies the look; with Shift held,
// or from its context menu, fitted. Its menu also opens the look in the look editor, and offers what
// suits a ready-made look (saving it as my look) or one of mine (renaming, deleting it), and its link.
#pragma once

#include "designer/controls/color_button.h"
#include "model/look_design.h"

#include <QList>

class QAction;

namespace designer {

class LookTile : public ColorButton {
    Q_OBJECT
public:
    // mine: one of the player's own looks, rather than a ready-made one.
    LookTile(const model::LookDesign& look, const QString& name, bool mine, QWidget* parent);

    const model::LookDesign& look() const { return m_look; }
    bool mine() const { return m_mine; }
    bool fits() const { return m_fits; }
    void setFits(bool fits);
    // Whether the menu offers the look's link (there is an address for it).
    void setLinkOffered(bool offered) { m_linkOffered = offered; }
    // What the menu offers after the tile's own items, below a separator.
    void setMoreActions(const QList<QAction*>& actions) { m_moreActions = actions; }

signals:
    void applyRequested(bool fitted);
    // From the menu: the look, applied as it is, to be edited.
    void editRequested();
    void saveAsRequested();
    void renameRequested();
    void deleteRequested();
    void copyLinkRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void describe();

    model::LookDesign m_look;
    QString m_name;
    bool m_mine;
    bool m_fits = true;
    bool m_linkOffered = false;
    QList<QAction*> m_moreActions;
};

} // namespace designer
