/*
 * Shows the ready-made looks and the user's own as tiles in rows of five, seen through a window
 * two rows high that scrolls by whole rows. m_firstRow is the scroll state; keys, wheel and touch
 * reach it through scrollToRow(), which sets the scroll bar, whose valueChanged handler stores the
 * row and moves m_content. The ready-made tiles are built once, while showMyLooks() rebuilds the
 * user's tiles when their list changes. Requests from the tiles leave as signals of the panel,
 * which applies no look itself.
 */
#include "designer/panels/looks_panel.h"

#include "designer/controls/look_tile.h"
#include "designer/placement_and_colors.h"
#include "model/nick_design.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace designer {
namespace {

// The tiles stand in rows of five, as many rows as the looks fill; the arrows move by them, and two rows
// show at once.
constexpr int TilesInRow = 5;
constexpr int RowsShown = 2;
// The user's tiles are numbered from ReadyTiles + 1, while rowCount() counts the tiles that exist,
// so this has to match the size of model::Looks().
constexpr int ReadyTiles = 10;
// The rows' step, and how far the designed rows start below the panel's top.
constexpr int RowStep = 25;
constexpr int RowsTop = 6;
// The tiles show between these lines of the panel: a row scrolled out of view shows no sliver.
constexpr int ViewTop = 4;
// By these constants the row after the two shown starts at 6 + 2 * 25 = 56, just past this edge.
constexpr int ViewBottom = 55;
// Where my looks' group starts, between the ready-made looks' last row and my first.
constexpr int MyGroupTop = RowsTop + RowsShown * RowStep - 2;
// How far a finger moves before it drags the tiles rather than taps one.
constexpr int TouchSlop = 8;
constexpr int WheelNotch = 120;

// A group to a screen reader, and nothing to the eye.
class UnseenGroup : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Tile numbers start at 1. The rectangle is in panel coordinates, which the content shares while
// unscrolled; tiles inside the user's group need MyGroupTop taken off.
QRect tileRect(int number) {
    return designedRect(model::DesignedPlaceOf("lookTile" + std::to_string(number)));
}

} // namespace

// The widgets are nested: the viewport clips, the content slides inside it, and the group of the
// user's tiles sits in the content and moves along. The scroll bar is a sibling of the viewport
// and stays put.
LooksPanel::LooksPanel(QWidget* parent)
    : OperationPanel("looksPanel", parent), m_viewport(new QWidget(this)), m_content(new QWidget(m_viewport)),
      m_myGroup(new UnseenGroup(m_content)), m_bar(new QScrollBar(Qt::Vertical, this)),
      m_exportAction(new QAction(tr("Export my looks…"), this)),
      m_importAction(new QAction(tr("Import looks…"), this)) {
    const QRect panel = designedRect(model::DesignedPlaceOf("operationPanels"));
    m_viewport->setObjectName("lookTilesView");
    m_viewport->setGeometry(0, ViewTop, panel.width(), ViewBottom - ViewTop);
    // Without this attribute the viewport would get no touch events, only mouse events made from
    // them.
    m_viewport->setAttribute(Qt::WA_AcceptTouchEvents);
    m_viewport->installEventFilter(this);
    m_myGroup->setObjectName("myLooksGroup");
    m_myGroup->setAccessibleName(tr("My looks"));
    m_myGroup->setFlat(true);
    m_myGroup->hide();
    const std::vector<model::Look>& looks = model::Looks();
    for (std::size_t k = 0; k < looks.size(); ++k) {
        const model::Look& look = looks[k];
        const int number = static_cast<int>(k + 1);
        auto* tile = new LookTile(look.design, nameOf(look.name), false, m_content);
        tile->setObjectName("lookTile" + QString::number(number));
        tile->setGeometry(tileRect(number));
        // All tiles share these two actions, so enabling or disabling one of them here changes
        // every tile's menu.
        tile->setMoreActions({m_exportAction, m_importAction});
        tile->installEventFilter(this);
        // The lambdas hold a reference to the element in the list from model::Looks(), not a copy,
        // so that list must stay in place as long as the tiles can send signals.
        connect(tile, &LookTile::applyRequested, this,
                [this, &look](bool fitted) { emit lookChosen(look, fitted); });
        connect(tile, &LookTile::editRequested, this, [this, &look] { emit lookEditRequested(look); });
        connect(tile, &LookTile::saveAsRequested, this,
                [this, &look] { emit lookSaveRequested(look.design, nameOf(look.name)); });
        connect(tile, &LookTile::copyLinkRequested, this,
                [this, &look] { emit lookLinkRequested(look.design); });
        m_tiles.push_back(tile);
    }
    // Slim, in the panel's right margin; it takes no focus, as the keys scroll the tiles themselves.
    m_bar->setObjectName("lookTilesScrollBar");
    m_bar->setGeometry(designedRect(model::DesignedPlaceOf("lookTilesScrollBar")));
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setSingleStep(1);
    m_bar->setPageStep(RowsShown);
    m_bar->setStyleSheet(
        "QScrollBar:vertical { width: 5px; background: rgb(35, 35, 35); border: none; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgb(150, 150, 150); min-height: 8px; "
        "border-radius: 2px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");
    m_bar->hide();
    // Runs for a drag of the bar and for setValue() in scrollToRow() alike, but only when the
    // value really changes.
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int row) {
        m_firstRow = row;
        placeContent();
        emit scrolled();
    });
    m_exportAction->setObjectName("exportLooksAction");
    m_importAction->setObjectName("importLooksAction");
    // Stays disabled until showMyLooks() brings at least one look.
    m_exportAction->setEnabled(false);
    connect(m_exportAction, &QAction::triggered, this, &LooksPanel::exportRequested);
    connect(m_importAction, &QAction::triggered, this, &LooksPanel::importRequested);
    placeContent();
}

QList<QWidget*> LooksPanel::focusChain() const {
    return {m_tiles.begin(), m_tiles.end()};
}

// Bit k stands for tile k, counted from 0: a value of 5, binary 101, marks the first and third
// tiles as fitting. With 32-bit unsigned values the shift needs fewer than 33 tiles.
void LooksPanel::showFits(unsigned fitting) {
    for (std::size_t k = 0; k < m_tiles.size(); ++k)
        m_tiles[k]->setFits((fitting & (1u << k)) != 0);
}

void LooksPanel::showMyLooks(const std::vector<model::MyLookShown>& looks) {
    // With the same ids and looks in the same order, the tiles are kept and only their fit is
    // refreshed, so focus and open menus are undisturbed.
    const bool same = std::equal(looks.begin(), looks.end(), m_myLooks.begin(), m_myLooks.end(),
                                 [](const model::MyLookShown& a, const model::MyLookShown& b) {
                                     return a.id == b.id && a.look == b.look;
                                 });
    if (same) {
        // m_myTiles runs parallel to m_myLooks, so one index serves both.
        for (std::size_t k = 0; k < looks.size(); ++k)
            m_myTiles[k]->setFits(looks[k].fits);
        m_myLooks = looks;
        return;
    }
    // The focus stays where it was among my looks, on the tile now there (the last, when fewer remain).
    const auto focused = std::find(m_myTiles.begin(), m_myTiles.end(), QApplication::focusWidget());
    const bool hadFocus = focused != m_myTiles.end();
    const std::size_t focusedIndex = hadFocus ? static_cast<std::size_t>(focused - m_myTiles.begin()) : 0;
    // A tile may be asking for this from its own menu: it goes once that is done.
    for (LookTile* tile : m_myTiles) {
        // deleteLater() leaves the old tiles alive until control is back in the event loop. Until
        // then they must not be seen, take the focus or answer to a name that a new tile gets.
        tile->hide();
        tile->setFocusPolicy(Qt::NoFocus);
        tile->setObjectName(QString()); // its place is the new tile's
        tile->deleteLater();
    }
    m_myTiles.clear();
    m_myLooks = looks;
    // Rounds up: 6 looks give (6 + 4) / 5 = 2 rows, and none give 0.
    const int myRows = (static_cast<int>(looks.size()) + TilesInRow - 1) / TilesInRow;
    // The group starts 2 pixels above its first row, and the extra 2 make up for that. With 10
    // ready-made and 6 own looks it runs from 54 to 54 + 52 = 106, the bottom of the content as
    // well.
    m_myGroup->setGeometry(0, MyGroupTop, m_viewport->width(), myRows * RowStep + 2);
    // Needs at least one ready-made tile, since back() on an empty vector is undefined.
    QWidget* previous = m_tiles.back();
    for (std::size_t k = 0; k < looks.size(); ++k) {
        const model::MyLookShown& shown = looks[k];
        const int number = ReadyTiles + static_cast<int>(k) + 1;
        auto* tile = new LookTile(shown.look, QString::fromStdU16String(shown.look.name), true, m_myGroup);
        tile->setObjectName("lookTile" + QString::number(number));
        tile->setGeometry(tileRect(number).translated(0, -MyGroupTop));
        tile->setFits(shown.fits);
        tile->setLinkOffered(m_linkOffered);
        tile->setMoreActions({m_exportAction, m_importAction});
        tile->installEventFilter(this);
        // The id and name are copied into the lambdas, as a tile can send its signals long after
        // the caller's list is gone.
        const QString id = QString::fromStdString(shown.id);
        const QString name = QString::fromStdU16String(shown.look.name);
        connect(tile, &LookTile::applyRequested, this,
                [this, id](bool fitted) { emit myLookChosen(id, fitted); });
        connect(tile, &LookTile::editRequested, this, [this, id] { emit myLookEditRequested(id); });
        connect(tile, &LookTile::renameRequested, this,
                [this, id, name] { emit myLookRenameRequested(id, name); });
        connect(tile, &LookTile::deleteRequested, this, [this, id] { emit myLookDeleteRequested(id); });
        connect(tile, &LookTile::copyLinkRequested, this,
                [this, tile] { emit lookLinkRequested(tile->look()); });
        // A child added to a parent that is already visible stays hidden until it is shown.
        tile->show();
        // In the window's Tab order after the tile before it, so before whatever followed the looks.
        setTabOrder(previous, tile);
        previous = tile;
        m_myTiles.push_back(tile);
    }
    m_myGroup->setVisible(!looks.empty());
    m_exportAction->setEnabled(!looks.empty());
    m_bar->setVisible(!looks.empty());
    // The viewport spans the panel's full width, so the bar has to lie above it.
    m_bar->raise();
    // Counted after the new tiles are in, because rowCount() reads m_myTiles. With 16 tiles there
    // are 4 rows, and the last first row is 2.
    const int lastFirstRow = std::max(0, rowCount() - RowsShown);
    m_bar->setRange(0, lastFirstRow);
    // setRange() may already have pulled the bar's value in and moved m_firstRow with it; the
    // clamp also covers the case where the bar sent no signal.
    m_firstRow = std::clamp(m_firstRow, 0, lastFirstRow);
    // Needed even when the first row stays, because the content's height depends on the number of
    // rows.
    placeContent();
    if (hadFocus) {
        LookTile* next =
            m_myTiles.empty() ? m_tiles.back() : m_myTiles[std::min(focusedIndex, m_myTiles.size() - 1)];
        // Comes last: gaining the focus makes eventFilter() call showTile(), which needs the new
        // tiles and the new scroll range.
        next->setFocus(Qt::OtherFocusReason);
    }
}

void LooksPanel::setLinkOffered(bool offered) {
    // Kept for the tiles that showMyLooks() makes later.
    m_linkOffered = offered;
    for (LookTile* tile : allTiles())
        tile->setLinkOffered(offered);
}

// Ready-made tiles come first, then the user's. Key moves and showTile() take index / 5 as the
// row, which holds as long as the ready-made tiles fill whole rows.
std::vector<LookTile*> LooksPanel::allTiles() const {
    std::vector<LookTile*> tiles = m_tiles;
    tiles.insert(tiles.end(), m_myTiles.begin(), m_myTiles.end());
    return tiles;
}

int LooksPanel::rowCount() const {
    return (static_cast<int>(m_tiles.size() + m_myTiles.size()) + TilesInRow - 1) / TilesInRow;
}

// Any row may be passed: with 4 rows, 7 becomes 2 and -1 becomes 0. When the bar already has the
// value it sends no signal, so the second branch does the handler's work if m_firstRow differs.
void LooksPanel::scrollToRow(int row) {
    row = std::clamp(row, 0, std::max(0, rowCount() - RowsShown));
    if (m_bar->value() != row)
        m_bar->setValue(row); // which places the tiles
    else if (m_firstRow != row) {
        m_firstRow = row;
        placeContent();
        emit scrolled();
    }
}

// Returns the index of the first own look in view and the number of tile places in view for them.
// With two ready-made rows, first row 0 gives {0, 0}, 1 gives {0, 5} and 3 gives {5, 10}. Places
// are counted, not looks, so a row holding three looks still counts as five.
std::pair<std::size_t, std::size_t> LooksPanel::myLooksShown() const {
    const int readyMadeRows = static_cast<int>(m_tiles.size()) / TilesInRow;
    const int first = std::max(0, m_firstRow - readyMadeRows) * TilesInRow;
    const int end = std::max(0, m_firstRow + RowsShown - readyMadeRows) * TilesInRow;
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(0, end - first))};
}

void LooksPanel::placeContent() {
    // Taking off ViewTop cancels the viewport's own offset in the panel. At first row 1 the
    // content stands at -29, which puts the second row where the first one was.
    m_content->setGeometry(0, -ViewTop - m_firstRow * RowStep, m_viewport->width(),
                           RowsTop + rowCount() * RowStep);
}

// Scrolls no further than needed: from first row 0, a tile in row 3 gives 3 - 2 + 1 = 2, so rows 2
// and 3 show. An unknown tile changes nothing.
void LooksPanel::showTile(const LookTile* tile) {
    const std::vector<LookTile*> tiles = allTiles();
    const auto found = std::find(tiles.begin(), tiles.end(), tile);
    if (found == tiles.end())
        return;
    const int row = static_cast<int>(found - tiles.begin()) / TilesInRow;
    if (row < m_firstRow)
        scrollToRow(row);
    else if (row >= m_firstRow + RowsShown)
        scrollToRow(row - RowsShown + 1);
}

void LooksPanel::keyPressEvent(QKeyEvent* event) {
    const std::vector<LookTile*> tiles = allTiles();
    const auto focused = std::find(tiles.begin(), tiles.end(), QApplication::focusWidget());
    const int count = static_cast<int>(tiles.size());
    // With no tile focused this equals count, and the check after the switch passes the key on
    // before the computed step is used.
    const int at = static_cast<int>(focused - tiles.begin());
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        next = at - 1;
        break;
    case Qt::Key_Right:
        next = at + 1;
        break;
    case Qt::Key_Up:
        next = at - TilesInRow;
        break;
    case Qt::Key_Down:
        next = at + TilesInRow;
        break;
    // A page is the two rows shown; it stops at the first or the last row.
    case Qt::Key_PageUp:
        // Keeps the column: from index 17, column 2 of row 3, it goes to 2 + 1 * 5 = 7.
        next = at % TilesInRow + std::max(0, at / TilesInRow - RowsShown) * TilesInRow;
        break;
    case Qt::Key_PageDown:
        // From index 8 of 16 tiles the target 18 is cut to 15, the last tile, so the column can
        // change here.
        next = std::min(at + RowsShown * TilesInRow, count - 1);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    default:
        break;
    }
    // Keys not handled here, and steps before the first tile, go to the base class.
    if (focused == tiles.end() || next < 0) {
        OperationPanel::keyPressEvent(event);
        return;
    }
    // A step past the last tile uses the key up without moving: with 16 tiles, Down from index 12
    // would be 17.
    if (next < count)
        tiles[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason); // which shows it
}

void LooksPanel::wheelEvent(QWheelEvent* event) {
    // Without own looks there is nothing to scroll, so the event is left for the parent.
    if (m_myTiles.empty()) {
        event->ignore();
        return;
    }
    // A row for each notch; a finer wheel's turns add up to one.
    m_wheelRest += event->angleDelta().y();
    // Division cuts toward zero and the remainder keeps its sign. Three turns of 50 add up to 150,
    // which makes one row and leaves 30.
    const int rows = m_wheelRest / WheelNotch;
    m_wheelRest -= rows * WheelNotch;
    // A positive turn means up, hence the minus.
    scrollToRow(m_firstRow - rows);
    event->accept();
}

void LooksPanel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu does not own the actions, so they survive when it deletes itself.
    menu->addActions({m_exportAction, m_importAction});
    menu->popup(event->globalPos());
}

// Installed on the viewport and on tiles alone, so whatever is not the viewport is cast to
// LookTile unchecked; a filter on any other kind of widget would break that cast. Focus events are
// only observed, and the tile still receives them.
bool LooksPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_viewport) {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return touched(static_cast<QTouchEvent*>(event));
        default:
            return false;
        }
    }
    // A tile the focus reaches, by Tab or the keys, scrolls into view.
    if (event->type() == QEvent::FocusIn)
        showTile(static_cast<LookTile*>(watched));
    return false;
}

bool LooksPanel::touched(QTouchEvent* event) {
    if (event->points().isEmpty())
        return false;
    // Where the finger is on the tiles' window, whichever tile it came down on.
    const QPointF point = m_viewport->mapFromGlobal(event->points().first().globalPosition());
    switch (event->type()) {
    case QEvent::TouchBegin:
        m_touchStart = point;
        // Rows are worked out from where the touch began, not from the last update, so rounding
        // errors do not add up.
        m_touchRow = m_firstRow;
        m_touchDragged = false;
        break;
    case QEvent::TouchUpdate: {
        // A finger moved up 40 pixels from first row 0 gives -40 / 25 = -1.6, rounded to -2, and
        // so row 2.
        const double moved = point.y() - m_touchStart.y();
        // Once a drag, the touch stays one: sliding back to the start does not turn it into a tap.
        m_touchDragged = m_touchDragged || std::abs(moved) > TouchSlop;
        if (m_touchDragged)
            scrollToRow(m_touchRow - static_cast<int>(std::lround(moved / RowStep)));
        break;
    }
    case QEvent::TouchEnd:
        // childAt() gives the deepest widget there, which may lie inside a tile, so the search
        // climbs the parents until it meets one. Between tiles it ends without a click.
        if (!m_touchDragged) {
            // A tap: the tile under the finger, as a click would press it.
            for (QWidget* under = m_viewport->childAt(point.toPoint()); under; under = under->parentWidget())
                if (auto* tile = qobject_cast<LookTile*>(under)) {
                    tile->click();
                    break;
                }
        }
        break;
    // A cancelled touch ends up here and presses nothing.
    default:
        break;
    }
    // The begin must be accepted too, or Qt would not send the updates and the end of this touch.
    event->accept();
    return true;
}

// A design equal to a ready-made one gets that look's translated name; any other gets the name it
// carries.
QString LooksPanel::shownName(const model::LookDesign& look) {
    for (const model::Look& readyMade : model::Looks())
        if (readyMade.design == look)
            return nameOf(readyMade.name);
    return QString::fromStdU16String(look.name);
}

QString LooksPanel::nameOf(model::LookName name) {
    // There is no default branch, so a compiler can warn when a new name lacks a case.
    switch (name) {
    case model::LookName::Rainbow:
        return tr("Rainbow");
    case model::LookName::Sunset:
        return tr("Sunset");
    case model::LookName::Ocean:
        return tr("Ocean");
    case model::LookName::Fire:
        return tr("Fire");
    case model::LookName::Ice:
        return tr("Ice");
    case model::LookName::Toxic:
        return tr("Toxic");
    case model::LookName::Gold:
        return tr("Gold");
    case model::LookName::Pastel:
        return tr("Pastel");
    case model::LookName::Neon:
        return tr("Neon");
    case model::LookName::Mono:
        return tr("Mono");
    }
    return {};
}

} // namespace designer
