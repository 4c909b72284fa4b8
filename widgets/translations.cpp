/*
 * Chooses the interface language and installs its translators. The application object must exist
 * before InstallTranslations, since it owns them.
 */
#include "widgets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace widgets {
namespace {

Language g_language = Language::Russian;

} // namespace

Language LanguageFor(const QStringList& uiLanguages) {
    // Only the first preference counts: "ru-RU" gives Russian, but "en-US" followed by "ru" gives
    // English.
    if (!uiLanguages.isEmpty() && uiLanguages.first().startsWith("ru", Qt::CaseInsensitive))
        return Language::Russian;
    return Language::English;
}

void InstallTranslations(const QString& program, Language language) {
    g_language = language;
    auto* qt = new QTranslator(QCoreApplication::instance());
    const QLocale locale(language == Language::Russian ? QLocale::Russian : QLocale::English);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Russian loads no catalogue of the program's own, so its texts appear as written in the
    // source.
    if (language == Language::English) {
        auto* own = new QTranslator(QCoreApplication::instance());
        if (own->load(":/i18n/" + program + "_en.qm"))
            QCoreApplication::installTranslator(own);
    }
}

Language CurrentLanguage() {
    return g_language;
}

} // namespace widgets
