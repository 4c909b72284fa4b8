#include "shared_ui/qt_settings_guard.h"

#include <QSettings>
#include <QTemporaryDir>

namespace shared_ui {
namespace {

#ifdef Q_OS_WIN
// The groups Qt's dialogs write to in the registry: "Qt" (the colour dialog's custom colours) and
// "FileDialog" (the file dialog's last folder and view).
const char* const DialogGroups[] = {"Qt", "FileDialog"};

#else
void sendUserSettingsToAPrivateFolder() {
    static QTemporaryDir folder; // removed when the process ends
    const QString path = folder.isValid() ? folder.path() : QStringLiteral("/nonexistent/zentik-settings");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, path);
}
#endif

} // namespace

QtSettingsGuard::QtSettingsGuard() {
#ifdef Q_OS_WIN
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    for (const char* group : DialogGroups) {
        settings.beginGroup(group);
        for (const QString& key : settings.allKeys())
            m_kept.emplace_back(QString(group) + '/' + key, settings.value(key));
        settings.endGroup();
    }
#else
    static const bool redirected = (sendUserSettingsToAPrivateFolder(), true);
    (void)redirected;
#endif
}

QtSettingsGuard::~QtSettingsGuard() {
#ifdef Q_OS_WIN
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    for (const char* group : DialogGroups)
        settings.remove(group);
    for (const auto& [key, value] : m_kept)
        settings.setValue(key, value);
#endif
}

} // namespace shared_ui
