#include "shared_ui/color_dialog.h"

#include "shared_ui/color_convert.h"
#include "shared_ui/qt_settings_guard.h"

#include <QColorDialog>

namespace shared_ui {

SystemColorDialog::SystemColorDialog(const std::vector<model::Color>& customColors) {
    // Every run starts from the same custom colours, whatever other programs keep in theirs.
    for (std::size_t slot = 0; slot < m_customColors.size(); ++slot)
        m_customColors[slot] = slot < customColors.size() ? ToQColor(customColors[slot]).rgb() : 0xFFFFFFFFu;
}

bool SystemColorDialog::Execute(QWidget* parent) {
    const QtSettingsGuard guard; // the dialog keeps its custom colours in Qt's shared settings
    for (int slot = 0; slot < CustomColorCount; ++slot)
        QColorDialog::setCustomColor(slot, QColor::fromRgb(m_customColors[static_cast<std::size_t>(slot)]));
    bool accepted = false;
    {
        QColorDialog dialog(ToQColor(m_color), parent);
        accepted = dialog.exec() == QDialog::Accepted;
        if (accepted)
            m_color = FromQColor(dialog.selectedColor());
    }
    // Custom colours the user added count only when the dialog was accepted.
    if (accepted)
        for (int slot = 0; slot < CustomColorCount; ++slot)
            m_customColors[static_cast<std::size_t>(slot)] = QColorDialog::customColor(slot).rgb();
    return accepted;
}

} // namespace shared_ui
