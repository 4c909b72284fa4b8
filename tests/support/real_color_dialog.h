// Answers the platform's colour dialog, which runs modally, from a timer as a person would.
#pragma once

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

#include <functional>

namespace testing_support {

// The next colour dialog to open gets this answer (choose a colour, add custom colours, accept or
// reject) as soon as it shows.
inline void AnswerNextColorDialog(std::function<void(QColorDialog&)> answer, int attempts = 500) {
    QTimer::singleShot(10, qApp, [answer = std::move(answer), attempts]() mutable {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            answer(*dialog);
        else if (attempts > 0)
            AnswerNextColorDialog(std::move(answer), attempts - 1);
    });
}

inline void AcceptNextColorDialog(const QColor& color) {
    AnswerNextColorDialog([color](QColorDialog& dialog) {
        dialog.setCurrentColor(color);
        dialog.accept();
    });
}

inline void CancelNextColorDialog(const QColor& color = Qt::green) {
    AnswerNextColorDialog([color](QColorDialog& dialog) {
        dialog.setCurrentColor(color);
        dialog.reject();
    });
}

} // namespace testing_support
