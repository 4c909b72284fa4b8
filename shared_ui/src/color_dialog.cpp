#include "shared_ui/color_dialog.h"

#include "shared_ui/color_convert.h"
#include "shared_ui/qt_settings_guard.h"

#include <QColorDialog>

#include <memory>

namespace shared_ui {

SystemColorDialog::SystemColorDialog(const std::vector<model::Color>& customColors) {
    // Every run starts from the same custom colours, whatever other programs keep in theirs.
    for (std::size_t slot = 0; slot < m_customColors.size(); ++slot)
        m_customColors[slot] = slot < customColors.size() ? toQColor(customColors[slot]).rgb() : 0xFFFFFFFFu;
}

void SystemColorDialog::open(QWidget* parent, Answered answered) {
    // The dialog keeps its custom colours in Qt's shared settings, until it is gone.
    auto guard = std::make_shared<QtSettingsGuard>();
    for (int slot = 0; slot < CustomColorCount; ++slot)
        QColorDialog::setCustomColor(slot, QColor::fromRgb(m_customColors[static_cast<std::size_t>(slot)]));
    auto* dialog = new QColorDialog(toQColor(m_color), parent);
    QObject::connect(dialog, &QObject::destroyed, [guard]() mutable { guard.reset(); });
    QObject::connect(
        dialog, &QDialog::finished, parent, [this, dialog, answered = std::move(answered)](int result) {
            const bool accepted = result == QDialog::Accepted;
            // Custom colours the user added count only when the dialog was accepted.
            if (accepted) {
                m_color = fromQColor(dialog->selectedColor());
                for (int slot = 0; slot < CustomColorCount; ++slot)
                    m_customColors[static_cast<std::size_t>(slot)] = QColorDialog::customColor(slot).rgb();
            }
            dialog->deleteLater();
            answered(accepted);
        });
    dialog->open();
}

} // namespace shared_ui
