#include "shared_ui/qt_settings_guard.h"

#include <QSettings>
#include <QTemporaryDir>

namespace shared_ui {
namespace {

#ifdef Q_OS_WIN
QString CustomColorKey(std::size_t slot) {
    return QStringLiteral("Qt/customColors/") + QString::number(slot);
}
#else
void SendUserSettingsToAPrivateFolder() {
    static QTemporaryDir folder; // removed when the process ends
    const QString path = folder.isValid() ? folder.path() : QStringLiteral("/nonexistent/zentik-settings");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, path);
}
#endif

} // namespace

QtSettingsGuard::QtSettingsGuard() {
#ifdef Q_OS_WIN
    const QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    for (std::size_t slot = 0; slot < m_customColors.size(); ++slot) {
        const QVariant value = settings.value(CustomColorKey(slot));
        if (value.isValid())
            m_customColors[slot] = value;
    }
#else
    static const bool redirected = (SendUserSettingsToAPrivateFolder(), true);
    (void)redirected;
#endif
}

QtSettingsGuard::~QtSettingsGuard() {
#ifdef Q_OS_WIN
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    bool anyKept = false;
    for (std::size_t slot = 0; slot < m_customColors.size(); ++slot) {
        if (m_customColors[slot])
            settings.setValue(CustomColorKey(slot), *m_customColors[slot]);
        else
            settings.remove(CustomColorKey(slot));
        anyKept = anyKept || m_customColors[slot];
    }
    if (!anyKept)
        settings.remove(QStringLiteral("Qt/customColors"));
#endif
}

} // namespace shared_ui
