#include "shared_ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace shared_ui {
namespace {

Language g_language = Language::Russian;

} // namespace

Language languageFor(const QStringList& uiLanguages) {
    for (const QString& preferred : uiLanguages) {
        // "ru", "ru-RU", "ru_RU": the language is what stands before the region.
        const QString language = preferred.section(QRegularExpression("[-_]"), 0, 0).toLower();
        if (language == "ru")
            return Language::Russian;
        if (language == "en")
            return Language::English;
    }
    return Language::English;
}

void installTranslations(const QString& program, Language language) {
    g_language = language;
    auto* qt = new QTranslator(QCoreApplication::instance());
    const QLocale locale(language == Language::Russian ? QLocale::Russian : QLocale::English);
    // Qt's own translation from the system's, or from the program's resources where there is no system
    // to have it (a page).
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(locale, "qtbase", "_", ":/i18n"))
        QCoreApplication::installTranslator(qt);
    if (language == Language::Russian) {
        auto* own = new QTranslator(QCoreApplication::instance());
        if (own->load(":/i18n/" + program + "_ru.qm"))
            QCoreApplication::installTranslator(own);
    }
}

Language currentLanguage() {
    return g_language;
}

} // namespace shared_ui
