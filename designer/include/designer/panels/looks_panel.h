// The looks: a tile for each ready-made gradient, then one for each of my looks, in the order saved, each
// marked when its look fits into the game's limit for the nickname as it stands. Two rows of five show
// at once; the rest are scrolled to by whole rows, with the slim bar in the right margin (shown while
// there are my looks), the wheel, the keys and touch. Tab reaches the tiles and the arrows move among them.
#pragma once

#include "designer/panels/operation_panel.h"
#include "model/designer_view_model.h"
#include "model/looks.h"

#include <utility>
#include <vector>

class QAction;
class QGroupBox;
class QScrollBar;
class QTouchEvent;

namespace designer {

class LookTile;

class LooksPanel : public OperationPanel {
    Q_OBJECT
public:
    explicit LooksPanel(QWidget* parent);
    // The ready-made looks' tiles; my looks' tiles join the window's chain after them as they come.
    QList<QWidget*> focusChain() const override;

    // Marks the tiles whose look fits the design as it stands: bit k for look k.
    void showFits(unsigned fitting);
    // My looks' tiles: made again when the looks differ from those shown, else only their marks change.
    void showMyLooks(const std::vector<model::MyLookShown>& looks);
    // Whether the tiles' menus offer a look's link.
    void setLinkOffered(bool offered);

    // A look's name as the player reads it: a ready-made look's in the interface's language.
    static QString shownName(const model::LookDesign& look);

    // The first row of tiles shown, and scrolling to another (kept within the rows there are).
    int firstRowShown() const { return m_firstRow; }
    void scrollToRow(int row);
    // Which of my looks' tiles show in the rows shown: the first's index among my looks, and how many.
    std::pair<std::size_t, std::size_t> myLooksShown() const;

signals:
    // The player asked for the look over the whole nickname, fitted into the limit or as it is.
    void lookChosen(const model::Look& look, bool fitted);
    // The player asked to edit the look, from its tile's menu.
    void lookEditRequested(const model::Look& look);
    // A ready-made look to keep among my looks, under a name the player gives (this one offered).
    void lookSaveRequested(const model::LookDesign& look, const QString& offeredName);
    void myLookChosen(const QString& id, bool fitted);
    void myLookEditRequested(const QString& id);
    void myLookRenameRequested(const QString& id, const QString& name);
    void myLookDeleteRequested(const QString& id);
    void lookLinkRequested(const model::LookDesign& look);
    void exportRequested();
    void importRequested();
    // Other rows of tiles show now.
    void scrolled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString nameOf(model::LookName name);
    std::vector<LookTile*> allTiles() const;
    int rowCount() const;
    // Scrolls so that the tile's row shows.
    void showTile(const LookTile* tile);
    void placeContent();
    // A finger on the tiles: a drag scrolls them by whole rows, a tap presses the tile under it.
    bool touched(QTouchEvent* event);

    QWidget* m_viewport;  // the tiles' window onto their rows
    QWidget* m_content;   // every tile, moved up by whole rows
    QGroupBox* m_myGroup; // my looks' tiles, a group to a screen reader
    QScrollBar* m_bar;
    QAction* m_exportAction;
    QAction* m_importAction;
    std::vector<LookTile*> m_tiles; // the ready-made looks'
    std::vector<LookTile*> m_myTiles;
    std::vector<model::MyLookShown> m_myLooks; // what m_myTiles show
    int m_firstRow = 0;
    int m_wheelRest = 0; // a wheel's turn short of a notch, kept for the next
    bool m_linkOffered = false;
    // A touch on the tiles: where it began, the first row shown then, and whether it moved them.
    QPointF m_touchStart;
    int m_touchRow = 0;
    bool m_touchDragged = false;
};

} // namespace designer
