// A file dialog opened window-modal, which gives the file chosen (empty: none) once it closes, and leaves
// Qt's shared settings, where it keeps its last folder until it is gone, as they were.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QObject;
class QWidget;

namespace designer {

void openFileDialog(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                    const std::function<void(QFileDialog*)>& setUp, QObject* context,
                    std::function<void(const QString&)> chosen);

} // namespace designer
