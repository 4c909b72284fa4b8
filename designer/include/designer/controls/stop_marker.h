// A stop of the look editor, under the bar where the stop stands: a small marker filled with the stop's
// colour, outlined in white when it is the chosen stop. To assistive technology it is a slider whose
// value is the stop's position in per cent. Each marker is its own Tab stop, as each thumb of a slider
// with several is: the keys and the mouse only say what was asked, the panel decides nothing either.
#pragma once

#include "model/look_editor.h"

#include <QWidget>

namespace designer {

class StopMarker : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 13;

    explicit StopMarker(QWidget* parent);

    // Stop number (0-based) of count, its colour and position, and whether it is the chosen one.
    void showStop(int index, int count, const model::LookStop& stop, bool chosen);
    int index() const { return m_index; }
    const model::LookStop& stop() const { return m_stop; }
    bool chosen() const { return m_chosen; }
    // The focus came by the keyboard, and its mark shows.
    bool keyboardFocus() const { return hasFocus() && m_keyboardFocus; }

signals:
    // The marker got the focus or its menu: its stop is the one the keys and the menu act on.
    void chooseRequested();
    void dragStarted();
    void draggedTo(const QPointF& globalPoint);
    void dragEnded();
    void stepRequested(model::LookEditor::Step step);
    // A position in 0..1 set by assistive technology.
    void positionRequested(double position);
    void colorRequested();
    void removeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_index = 0;
    int m_count = 0;
    model::LookStop m_stop;
    bool m_chosen = false;
    bool m_dragging = false;
    bool m_keyboardFocus = false; // the focus came by the keyboard: its mark shows
};

// The value assistive technology reads: the position in per cent, rounded to a tenth.
double percentOf(const model::LookStop& stop);

} // namespace designer
