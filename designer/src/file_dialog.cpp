/*
 * Opens a file dialog without blocking: the call returns at once, and the path comes later through
 * the callback, empty when the dialog was cancelled.
 */
#include "designer/file_dialog.h"

#include "shared_ui/qt_settings_guard.h"

#include <QFileDialog>

#include <memory>

namespace designer {

void openFileDialog(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                    const std::function<void(QFileDialog*)>& setUp, QObject* context,
                    std::function<void(const QString&)> chosen) {
    // Shared with the destroyed handler, so the guard outlives this call and is released only once
    // the dialog is gone.
    auto guard = std::make_shared<shared_ui::QtSettingsGuard>();
    auto* dialog = new QFileDialog(parent, title, suggested, filter);
    setUp(dialog);
    QObject::connect(dialog, &QObject::destroyed, [guard]() mutable { guard.reset(); });
    QObject::connect(dialog, &QDialog::finished, context, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        // Deletion waits for the event loop, as the dialog is still emitting its signal here.
        dialog->deleteLater();
        chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    dialog->open();
}

} // namespace designer
