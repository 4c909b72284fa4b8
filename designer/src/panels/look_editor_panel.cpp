/*
 * Edits a look through a bar, a row of stop markers, a blend box and a save button. Signals from
 * these controls become calls on the shared LookEditor, and showEditor() draws whatever state it
 * is handed, placing, showing and hiding the markers. m_chosen is the chosen index from the latest
 * showEditor() call, and the keyboard focus is steered by it. The edited look's name and changed
 * flag are kept apart from that and shape only the save menu.
 */
#include "designer/panels/look_editor_panel.h"

#include "designer/controls/choice_box.h"
#include "designer/controls/look_bar.h"
#include "designer/controls/stop_marker.h"
#include "designer/placement_and_colors.h"
#include "shared_ui/color_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <cmath>

namespace designer {
namespace {

// A five-pointed star, the sign of keeping a look, drawn sharp at twice the density too.
QIcon starIcon() {
    constexpr int Side = 16, Density = 2;
    // The pixmap holds 32 by 32 device pixels, while the painter works in 16 by 16 logical units
    // because of the ratio set below.
    QPixmap pixmap(Side * Density, Side * Density);
    pixmap.setDevicePixelRatio(Density);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    const QPointF centre(Side / 2.0, Side / 2.0 + 0.5);
    for (int k = 0; k < 10; ++k) {
        // Even steps are the tips and odd ones the notches, 36 degrees apart from straight up.
        // Step 0 lands at (8, 1.5), and step 5, a notch, at (8, 11.5).
        const double radius = k % 2 == 0 ? 7.0 : 3.0;
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (k == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(252, 195, 35));
    painter.drawPath(star);
    return QIcon(pixmap);
}

} // namespace

LookEditorPanel::LookEditorPanel(model::LookEditor& editor, shared_ui::ColorDialog& colorDialog,
                                 QWidget* parent)
    : OperationPanel("lookEditorPanel", parent), m_editor(editor), m_colorDialog(colorDialog) {
    m_bar = placeControl(new LookBar(this), "lookBar", tr("Colours of the look"));
    m_bar->setAccessibleDescription(
        tr("A click adds a stop there; Enter adds one where there is most room."));
    // The new stop's marker takes the keys, so that the arrows move it and Delete takes it back.
    connect(m_bar, &LookBar::addStopRequested, this, [this](double position) {
        // focusChosenStop() reads m_chosen, so the focus reaches the new stop only if showEditor()
        // has run by the time this call returns.
        m_editor.AddStopAt(position);
        focusChosenStop(Qt::MouseFocusReason);
    });
    connect(m_bar, &LookBar::addStopWithRoomRequested, this, [this] {
        m_editor.AddStopInWidestGap();
        focusChosenStop(Qt::TabFocusReason);
    });
    m_stopRow = placeControl(new QWidget(this), "lookStops");
    // The markers are made once and reused: showEditor() shows as many as the look has stops and
    // hides the others.
    for (std::size_t k = 0; k < m_markers.size(); ++k) {
        auto* marker = new StopMarker(m_stopRow);
        marker->setObjectName("lookStop" + QString::number(k + 1));
        // Named before its stop shows, as every control is.
        marker->showStop(static_cast<int>(k), static_cast<int>(model::MaxLookStops), {}, false);
        marker->hide();
        connectMarker(marker);
        m_markers[k] = marker;
    }
    addPanelLabel(this, "blendLabel", tr("Blend:"));
    // OKLab and OKLCH are names, the same in every language.
    const QList<ChoiceBox::Item> blends = {
        {tr("Classic"), static_cast<int>(model::Blend::Classic)},
        {"OKLab", static_cast<int>(model::Blend::Oklab)},
        {"OKLCH", static_cast<int>(model::Blend::Oklch)},
        {tr("OKLCH, the long way"), static_cast<int>(model::Blend::OklchLong)},
    };
    m_blendBox = placeControl(new ChoiceBox(blends, ChoiceBox::TypedText::MeansNothing, this), "blendBox",
                              tr("How the colours between two stops mix"));
    setFieldColors(m_blendBox, Qt::white);
    connect(m_blendBox, &ChoiceBox::changed, this, [this](const QVariant& blend) {
        // Typed text that names no blend changes nothing.
        if (blend.isValid())
            m_editor.SetBlend(static_cast<model::Blend>(blend.toInt()));
    });
    m_countLabel = addPanelLabel(this, "lookStopCountLabel", tr("Stops: %1").arg(model::MinLookStops));
    m_saveButton = placeControl(new QToolButton(this), "saveLookButton", tr("Save as my look…"));
    m_saveButton->setIcon(starIcon());
    m_saveButton->setIconSize(QSize(16, 16));
    m_saveButton->setAutoRaise(true);
    m_saveButton->setFocusPolicy(Qt::TabFocus);
    connect(m_saveButton, &QToolButton::clicked, this, [this] {
        // With no saved look being edited there is just one way to save, so the click asks for it
        // directly. Otherwise a menu offers both ways.
        if (m_editedName.isEmpty()) {
            emit saveAsRequested();
            return;
        }
        auto* menu = new QMenu(this);
        // popup() returns while the menu is still open, so the menu has to outlive this handler
        // and deletes itself when closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        fillSaveMenu(menu);
        menu->popup(m_saveButton->mapToGlobal(QPoint(0, m_saveButton->height())));
    });
    m_bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_bar, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        fillSaveMenu(menu);
        menu->popup(m_bar->mapToGlobal(position));
    });
}

void LookEditorPanel::fillSaveMenu(QMenu* menu) {
    if (!m_editedName.isEmpty()) {
        QAction* save =
            menu->addAction(tr("Save “%1”").arg(m_editedName), this, &LookEditorPanel::saveEditedRequested);
        // With nothing changed the entry stays in the menu but cannot be chosen.
        save->setEnabled(m_editedChanged);
    }
    menu->addAction(tr("Save as my look…"), this, &LookEditorPanel::saveAsRequested);
}

// Only stores the values. fillSaveMenu() reads them when a menu is built, so a menu already open
// keeps its old text; an empty name leaves out the entry that saves over the edited look.
void LookEditorPanel::showEditedMyLook(const QString& name, bool changed) {
    m_editedName = name;
    m_editedChanged = changed;
}

QList<QWidget*> LookEditorPanel::focusChain() const {
    QList<QWidget*> chain{m_bar};
    // Hidden markers are in the chain too. Tab skips hidden widgets, so the order stays right as
    // stops come and go.
    for (StopMarker* marker : m_markers)
        chain << marker;
    return chain << m_blendBox << m_saveButton;
}

// The handlers ask the marker for its index when the signal arrives. Choose() comes before each
// call that acts on the chosen stop, or the step, recolouring or removal would hit the stop chosen
// earlier.
void LookEditorPanel::connectMarker(StopMarker* marker) {
    connect(marker, &StopMarker::chooseRequested, this, [this, marker] { m_editor.Choose(marker->index()); });
    connect(marker, &StopMarker::dragStarted, this, [this, marker] { m_editor.BeginDrag(marker->index()); });
    // No index is passed while dragging: the stop was named once, by BeginDrag().
    connect(marker, &StopMarker::draggedTo, this,
            [this](const QPointF& point) { m_editor.DragTo(m_bar->positionAt(point)); });
    connect(marker, &StopMarker::dragEnded, this, [this] { m_editor.EndDrag(); });
    connect(marker, &StopMarker::stepRequested, this, [this, marker](model::LookEditor::Step step) {
        m_editor.Choose(marker->index());
        m_editor.StepChosen(step);
    });
    connect(marker, &StopMarker::positionRequested, this, [this, marker](double position) {
        // A position given outright goes through the same three calls as a drag with the pointer,
        // so the editor sees one complete drag.
        m_editor.BeginDrag(marker->index());
        m_editor.DragTo(position);
        m_editor.EndDrag();
    });
    connect(marker, &StopMarker::colorRequested, this, [this, marker] {
        m_editor.Choose(marker->index());
        recolorChosen();
    });
    connect(marker, &StopMarker::removeRequested, this, [this, marker] {
        m_editor.Choose(marker->index());
        m_editor.RemoveChosen();
    });
}

void LookEditorPanel::recolorChosen() {
    const model::LookDesign& look = m_editor.Look();
    // The dialog gets the stop's present colour before it opens. The chosen index must be within
    // the stops, as it is used unchecked.
    m_colorDialog.setColor(look.stops[static_cast<std::size_t>(m_editor.Chosen())].color);
    // The callback names no stop: the colour goes to whichever stop is chosen when it runs.
    m_colorDialog.open(window(), [this](bool accepted) {
        if (accepted)
            m_editor.RecolorChosen(m_colorDialog.color());
    });
}

void LookEditorPanel::showEditor(const model::LookEditorShown& shown) {
    m_bar->showLook(shown.look);
    const int count = static_cast<int>(shown.look.stops.size());
    // Set before the focus is moved further down, because focusChosenStop() picks the marker by
    // this member.
    m_chosen = shown.chosen;
    // A marker's centre stands under its stop's position on the bar.
    const int barLeft = m_bar->x() - m_stopRow->x();
    StopMarker* focused = nullptr;
    for (int k = 0; k < static_cast<int>(m_markers.size()); ++k) {
        StopMarker* marker = m_markers[static_cast<std::size_t>(k)];
        // Asked before markers past the count are skipped, so the focus is also found on a marker
        // that has just lost its stop.
        if (marker->hasFocus())
            focused = marker;
        if (k >= count)
            continue;
        const model::LookStop& stop = shown.look.stops[static_cast<std::size_t>(k)];
        marker->showStop(k, count, stop, k == shown.chosen);
        // With barLeft 0 and a bar 200 pixels wide, a stop at 0.25 is centred on x = 50.
        const double centre = barLeft + stop.position * m_bar->width();
        marker->setGeometry(qRound(centre - StopMarker::Width / 2.0), 0, StopMarker::Width,
                            m_stopRow->height());
        marker->show();
    }
    // The focus stays with the chosen stop as a drag re-orders the stops or one goes; a marker left
    // without a stop hides only once it has given the focus away.
    if (focused && focused != m_markers[static_cast<std::size_t>(m_chosen)])
        focusChosenStop(focused->keyboardFocus() ? Qt::TabFocusReason : Qt::MouseFocusReason);
    for (int k = count; k < static_cast<int>(m_markers.size()); ++k)
        m_markers[static_cast<std::size_t>(k)]->hide();
    m_blendBox->showValue(static_cast<int>(shown.look.blend));
    m_countLabel->setText(tr("Stops: %1").arg(count));
    // The label is sized to its text again, as the count can gain a digit.
    m_countLabel->adjustSize();
}

void LookEditorPanel::focusChosenStop(Qt::FocusReason reason) {
    // m_chosen must be a valid marker index here; it is not checked.
    m_markers[static_cast<std::size_t>(m_chosen)]->setFocus(reason);
}

} // namespace designer
