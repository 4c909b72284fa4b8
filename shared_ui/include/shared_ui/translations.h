// The interface language: the first of the user's preferred languages the programs speak, English when
// they speak none. The designed captions are Russian; the texts in the code are English, and every other
// language is a translation of them.
#pragma once

#include <QString>
#include <QStringList>

namespace shared_ui {

enum class Language { Russian, English, Ukrainian, German, French, Polish, Czech, Spanish, Portuguese };

// The language's code, as its translation files are named: "ru", "en", "uk", "de", "fr", "pl", "cs",
// "es", "pt_BR" (Brazilian Portuguese, the one for any "pt").
QString languageCode(Language language);

// The language for the system's preferred UI languages, best first (as QLocale().uiLanguages() gives
// them: "ru-RU", "en-GB", ...): the first of them the program speaks, English when it speaks none.
Language languageFor(const QStringList& uiLanguages);

// Installs the program's translation for the language (embedded as ":/i18n/<program>_<code>.qm"; English
// needs none, its texts are the code's own), and Qt's own where the system has it, so that Qt's dialogs
// speak the same language. Call once for each program whose texts a process shows, after the
// application exists.
void installTranslations(const QString& program, Language language);

// The language installTranslations installed; Russian until it runs.
Language currentLanguage();

} // namespace shared_ui
