#include "shared_ui/color_dialog.h"

#include "shared_ui/color_convert.h"
#include "shared_ui/qt_settings_guard.h"

#include <QColorDialog>
#include <QPointer>

namespace shared_ui {
namespace {

// The dialog keeps its custom colours in Qt's shared settings, and writes them as the last of it is
// destroyed, after its destroyed() signal: the guard stays until the dialog is wholly gone, which the
// keeper's destructor sees to.
class GuardedDialog : public QObject {
public:
    void keep(QColorDialog* dialog) {
        m_dialog = dialog;
        // Gone another way (its window closed): the guard goes once it is.
        connect(dialog, &QObject::destroyed, this, &QObject::deleteLater);
    }
    ~GuardedDialog() override { delete m_dialog; }

private:
    QtSettingsGuard m_guard;
    QPointer<QColorDialog> m_dialog;
};

} // namespace

SystemColorDialog::SystemColorDialog(const std::vector<model::Color>& customColors) {
    // Every run starts from the same custom colours, whatever other programs keep in theirs.
    for (std::size_t slot = 0; slot < m_customColors.size(); ++slot)
        m_customColors[slot] = slot < customColors.size() ? toQColor(customColors[slot]).rgb() : 0xFFFFFFFFu;
}

void SystemColorDialog::open(QWidget* parent, Answered answered) {
    auto* keeper = new GuardedDialog; // before the custom colours below are set
    for (int slot = 0; slot < CustomColorCount; ++slot)
        QColorDialog::setCustomColor(slot, QColor::fromRgb(m_customColors[static_cast<std::size_t>(slot)]));
    auto* dialog = new QColorDialog(toQColor(m_color), parent);
    keeper->keep(dialog);
    QObject::connect(dialog, &QDialog::finished, parent,
                     [this, dialog, keeper, answered = std::move(answered)](int result) {
                         const bool accepted = result == QDialog::Accepted;
                         // Custom colours the user added count only when the dialog was accepted.
                         if (accepted) {
                             m_color = fromQColor(dialog->selectedColor());
                             for (int slot = 0; slot < CustomColorCount; ++slot)
                                 m_customColors[static_cast<std::size_t>(slot)] =
                                     QColorDialog::customColor(slot).rgb();
                         }
                         keeper->deleteLater();
                         answered(accepted);
                     });
    dialog->open();
}

} // namespace shared_ui
