/*
 * Chooses the interface language from the user's preferences and installs the translators for it.
 * One table serves both directions: languageFor matches a subtag to a language, and languageCode
 * gives the code that names the translation files.
 */
#include "shared_ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace shared_ui {
namespace {

// Set even when no translation file loads.
Language g_language = Language::Russian;

// Each language with the primary language subtag that selects it and its code.
const struct {
    Language language;
    const char* subtag;
    const char* code;
} Languages[] = {
    {Language::Russian, "ru", "ru"}, {Language::English, "en", "en"}, {Language::Ukrainian, "uk", "uk"},
    {Language::German, "de", "de"},  {Language::French, "fr", "fr"},  {Language::Polish, "pl", "pl"},
    {Language::Czech, "cs", "cs"},   {Language::Spanish, "es", "es"}, {Language::Portuguese, "pt", "pt_BR"},
};

} // namespace

QString languageCode(Language language) {
    for (const auto& known : Languages)
        if (known.language == language)
            return known.code;
    return "en";
}

// The user's order decides, not the table's: for "it-IT", "pt-PT", "en-GB", "it" matches nothing,
// then "pt" gives Portuguese, whose code is "pt_BR".
Language languageFor(const QStringList& uiLanguages) {
    for (const QString& preferred : uiLanguages) {
        // "ru", "ru-RU", "ru_RU": the language is what stands before the region.
        const QString subtag = preferred.section(QRegularExpression("[-_]"), 0, 0).toLower();
        for (const auto& known : Languages)
            if (subtag == known.subtag)
                return known.language;
    }
    return Language::English;
}

void installTranslations(const QString& program, Language language) {
    g_language = language;
    // The application owns both translators, so it must exist already.
    auto* qt = new QTranslator(QCoreApplication::instance());
    const QLocale locale(languageCode(language));
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Qt searches the translator installed last first, so the program's own texts come before
    // Qt's. If the file fails to load, the English texts in the code show.
    if (language != Language::English) {
        auto* own = new QTranslator(QCoreApplication::instance());
        if (own->load(":/i18n/" + program + "_" + languageCode(language) + ".qm"))
            QCoreApplication::installTranslator(own);
    }
}

Language currentLanguage() {
    return g_language;
}

} // namespace shared_ui
