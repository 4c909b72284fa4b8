// Drives real widgets as a person would: keys, clicks and pastes.
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>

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
