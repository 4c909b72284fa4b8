/*
 * Draws one colour stop as a small pointer and turns the mouse, the keys, the context menu and
 * assistive tools into signals. Nothing here moves, recolours or removes the stop: a request goes
 * out, and the result comes back through showStop, which stores the stop, repaints and announces a
 * move. Painting and the accessible value read what showStop last stored, so it has to be called
 * after a change.
 */
#include "designer/controls/stop_marker.h"

#include "designer/placement_and_colors.h"
#include "shared_ui/color_convert.h"
#include "shared_ui/translations.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace designer {
namespace {

// A marker as a slider: its value is the stop's position in per cent, its colour code its description.
class StopMarkerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StopMarkerAccessible(StopMarker* marker) : QAccessibleWidget(marker, QAccessible::Slider) {}

    // The cast matters: the value interface is the second base, so its address differs from this,
    // and a void pointer made straight from this would point at the wrong part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Value:
            // In the interface's language, decimal comma and all.
            return StopMarker::tr("%1%").arg(QLocale(shared_ui::languageCode(shared_ui::currentLanguage()))
                                                 .toString(percentOf(marker()->stop()), 'g', 4));
        case QAccessible::Description:
            return QString::fromStdString(model::ColorCode(marker()->stop().color));
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    QVariant currentValue() const override { return percentOf(marker()->stop()); }
    // Assistive tools speak in per cent, the signal in fractions: 25 goes out as 0.25. The stop
    // itself waits for showStop.
    void setCurrentValue(const QVariant& value) override {
        emit marker()->positionRequested(value.toDouble() / 100);
    }
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return model::LookEditor::ShortStep * 100; }

private:
    StopMarker* marker() const { return static_cast<StopMarker*>(widget()); }
};

// Qt asks with the object's own class name, then with those of its base classes; null leaves the
// widget to other factories.
QAccessibleInterface* accessibleMarker(const QString& className, QObject* object) {
    if (className == QLatin1String("designer::StopMarker") && object && object->isWidgetType())
        return new StopMarkerAccessible(static_cast<StopMarker*>(object));
    return nullptr;
}

} // namespace

// To a tenth of a per cent: 0.3333 becomes 333.3, rounds to 333 and gives 33.3.
double percentOf(const model::LookStop& stop) {
    return std::round(stop.position * 1000) / 10;
}

StopMarker::StopMarker(QWidget* parent) : QWidget(parent) {
    // Registered once per process, by the first marker, however many follow.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleMarker);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void StopMarker::showStop(int index, int count, const model::LookStop& stop, bool chosen) {
    // Checked apart from the stop, since the count can change while this stop stays the same. The
    // empty name catches a first call whose numbers equal the starting ones. Index 0 of 3 reads as
    // 1 of 3.
    if (index != m_index || count != m_count || accessibleName().isEmpty()) {
        m_index = index;
        m_count = count;
        setAccessibleName(tr("Stop %1 of %2").arg(index + 1).arg(count));
    }
    if (stop == m_stop && chosen == m_chosen)
        return;
    // Compared before m_stop is overwritten; the event is sent after, so that a reader asking back
    // gets the new value. A new colour alone announces nothing.
    const bool moved = stop.position != m_stop.position;
    m_stop = stop;
    m_chosen = chosen;
    update();
    if (moved && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, percentOf(stop));
        QAccessible::updateAccessibility(&event);
    }
}

void StopMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pointer up at the bar: a tip above a square body.
    const qreal w = width(), h = height();
    // Half-pixel edges put the one-pixel pen on whole pixels; on whole coordinates antialiasing
    // would smear it over two.
    const qreal mid = w / 2, shoulder = 4.5;
    QPainterPath shape;
    shape.moveTo(mid, 0.5);
    shape.lineTo(w - 0.5, shoulder);
    shape.lineTo(w - 0.5, h - 0.5);
    shape.lineTo(0.5, h - 0.5);
    shape.lineTo(0.5, shoulder);
    shape.closeSubpath();
    painter.setPen(QPen(m_chosen ? Qt::white : Qt::black, 1));
    painter.setBrush(shared_ui::toQColor(m_stop.color));
    painter.drawPath(shape);
    if (m_chosen) {
        // Black inside the white, so that a white stop's outline still shows.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        const QRectF body(2, shoulder + 1.5, w - 4, h - shoulder - 3.5);
        painter.drawRect(body);
    }
    if (m_keyboardFocus) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(WindowColor);
        painter.drawRect(QRectF(3, h - 3, w - 6, 2));
    }
}

void StopMarker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    emit dragStarted();
}

void StopMarker::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        emit draggedTo(event->globalPosition());
}

void StopMarker::mouseReleaseEvent(QMouseEvent* event) {
    // Another button let go in mid-drag doesn't end it, and dragEnded is sent only after a
    // dragStarted.
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    emit dragEnded();
}

// The base class would treat this as a press and start a drag, so it isn't called.
void StopMarker::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit colorRequested();
}

void StopMarker::keyPressEvent(QKeyEvent* event) {
    using Step = model::LookEditor::Step;
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        emit stepRequested(shift ? Step::LongBack : Step::Back);
        return;
    case Qt::Key_Right:
    case Qt::Key_Up:
        emit stepRequested(shift ? Step::LongForward : Step::Forward);
        return;
    case Qt::Key_PageDown:
        emit stepRequested(Step::LongBack);
        return;
    case Qt::Key_PageUp:
        emit stepRequested(Step::LongForward);
        return;
    case Qt::Key_Home:
        emit stepRequested(Step::ToStart);
        return;
    case Qt::Key_End:
        emit stepRequested(Step::ToEnd);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter asks once; its repeats are swallowed.
        if (!event->isAutoRepeat())
            emit colorRequested();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        emit removeRequested();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void StopMarker::contextMenuEvent(QContextMenuEvent* event) {
    // Chosen first, so that a request made from the menu follows this marker's choice. The popup
    // call returns at once, so the menu lives on the heap and deletes itself on closing.
    emit chooseRequested();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Change colour…"), this, &StopMarker::colorRequested);
    QAction* remove = menu->addAction(tr("Remove stop"), this, &StopMarker::removeRequested);
    remove->setEnabled(m_count > static_cast<int>(model::MinLookStops));
    menu->popup(event->globalPos());
}

// Whatever isn't a mouse click counts as keyboard, a focus set from code included, and draws the
// bar in paintEvent.
void StopMarker::focusInEvent(QFocusEvent* event) {
    // Back from a menu or another window, the focus is as it came before.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    update();
    emit chooseRequested();
    QWidget::focusInEvent(event);
}

void StopMarker::focusOutEvent(QFocusEvent* event) {
    // Opening the menu keeps the flag, and focusInEvent leaves it as it finds it on return.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        m_keyboardFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

} // namespace designer
