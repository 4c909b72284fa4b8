// Keeps what Qt's own dialogs save in the user's shared Qt settings from leaving this process.
#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace shared_ui {

// While a guard lives, Qt's dialogs may write their settings (the colour dialog its custom colours, the
// file dialog its last folder); when it ends, the user's shared settings are as they were before. Where
// the settings are files, they are sent to a private folder that goes with the process; where they are
// the Windows registry, which cannot be redirected, the groups the dialogs write are put back.
class QtSettingsGuard {
public:
    QtSettingsGuard();
    ~QtSettingsGuard();
    QtSettingsGuard(const QtSettingsGuard&) = delete;
    QtSettingsGuard& operator=(const QtSettingsGuard&) = delete;

private:
#ifdef Q_OS_WIN
    std::vector<std::pair<QString, QVariant>> m_kept; // every key of those groups, as it was
#endif
};

} // namespace shared_ui
