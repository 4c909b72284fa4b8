#include "color_dialog.h"

#include "color_convert.h"

#include <QColorDialog>

namespace widgets {

SystemColorDialog::SystemColorDialog(const std::vector<core::Color>& customColors) {
    // Start every run from the same custom colours, whatever an earlier run left behind.
    for (int slot = 0; slot < QColorDialog::customCount(); ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        QColorDialog::setCustomColor(slot, index < customColors.size() ? ToQColor(customColors[index])
                                                                       : QColor(Qt::white));
    }
}

bool SystemColorDialog::Execute(QWidget* parent) {
    QColorDialog dialog(ToQColor(m_color), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_color = FromQColor(dialog.selectedColor());
    return true;
}

} // namespace widgets
