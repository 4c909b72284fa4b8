// The interface language: the designed Russian captions on a Russian system, English on any other.
#pragma once

#include <QString>
#include <QStringList>

namespace shared_ui {

enum class Language { Russian, English };

// The language for the system's preferred UI languages, best first (as QLocale().uiLanguages() gives
// them: "ru-RU", "en-GB", ...): the first of them the program speaks, English when it speaks none.
Language languageFor(const QStringList& uiLanguages);

// Installs the program's translation for the language (embedded as ":/i18n/<program>_ru.qm"; English
// needs none, its texts are the code's own), and Qt's own where the system has it, so that Qt's dialogs
// speak the same language. Call once for each program whose texts a process shows, after the
// application exists.
void installTranslations(const QString& program, Language language);

// The language InstallTranslations installed; Russian until it runs.
Language currentLanguage();

} // namespace shared_ui
