// Makes a widget act as a link does: on a click of the left button, or on Enter or Space while it has
// the focus (the picker's link).
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace shared_ui {

class Activation : public QObject {
public:
    // Calls activated on a release of the left button over the widget, or on the keys, which the widget
    // then no longer sees; it lives as long as the widget.
    Activation(QWidget* widget, std::function<void()> activated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    std::function<void()> m_activated;
};

} // namespace shared_ui
