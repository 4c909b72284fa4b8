// Drives real widgets as a person would: keys, clicks and pastes.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testing_support {

// Types any text, one character at a time (keyClicks only takes Latin-1).
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void SelectAllAndType(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        TypeText(edit, text);
}

// Makes a shown window the active one, as a click on it would, and says whether it became so.
inline bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Opens the widget's context menu as a right click does, hands the open menu to inMenu (which may
// trigger an entry) and closes it. Says whether a menu opened.
inline bool UseContextMenu(QWidget* widget, const std::function<void(QMenu*)>& inMenu) {
    bool opened = false;
    bool done = false;
    QTimer::singleShot(0, widget, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            inMenu(menu);
            menu->close();
        }
        done = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    return QTest::qWaitFor([&] { return done && !QApplication::activePopupWidget(); }) && opened;
}

// Picks item index of a drop-down list with the arrow keys.
inline void PickItem(QComboBox* box, int index) {
    box->setFocus();
    for (int k = 0; k < box->count(); ++k)
        QTest::keyClick(box, Qt::Key_Up);
    for (int k = 0; k < index; ++k)
        QTest::keyClick(box, Qt::Key_Down);
}

// Every control a person can reach or read should say what it is to assistive technology.
inline QStringList ControlsWithoutAccessibleName(QWidget* window) {
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool control = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(widget);
        if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || accessible->text(QAccessible::Name).isEmpty())
            unnamed << widget->objectName();
    }
    return unnamed;
}

template <typename Widget> Widget* Find(QWidget* window, const char* name) {
    Widget* widget = window->findChild<Widget*>(name);
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

} // namespace testing_support
