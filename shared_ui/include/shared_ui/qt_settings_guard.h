// Keeps what Qt's own dialogs save in the user's shared Qt settings from leaving this process.
#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace shared_ui {

// While a guard lives, Qt's dialogs may write their settings (the colour dialog writes its custom
// colours when it closes); when it ends, the user's shared settings are as they were before. Where the
// settings are files, they are sent to a private folder that goes with the process; where they are the
// Windows registry, which cannot be redirected, the values the dialog writes are put back.
class QtSettingsGuard {
public:
    QtSettingsGuard();
    ~QtSettingsGuard();
    QtSettingsGuard(const QtSettingsGuard&) = delete;
    QtSettingsGuard& operator=(const QtSettingsGuard&) = delete;

private:
#ifdef Q_OS_WIN
    std::array<std::optional<QVariant>, 16> m_customColors;
#endif
};

} // namespace shared_ui
