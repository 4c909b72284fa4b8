// Makes a widget act as a button does: on a click, or on Enter or Space while it has the focus. The
// swatches and the picker's link share it.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace shared_ui {

class Activation : public QObject {
public:
    enum class Buttons { Any, Left };

    // Calls activated on a release of the buttons given over the widget, or on the keys, which the
    // widget then no longer sees; it lives as long as the widget.
    Activation(QWidget* widget, Buttons buttons, std::function<void()> activated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    Buttons m_buttons;
    std::function<void()> m_activated;
};

} // namespace shared_ui
