// Drives real widgets as a person would: keys, clicks and pastes.
#pragma once

#include <QComboBox>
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

template <typename Widget> Widget* Find(QWidget* window, const char* name) {
    Widget* widget = window->findChild<Widget*>(name);
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

} // namespace testing_support
