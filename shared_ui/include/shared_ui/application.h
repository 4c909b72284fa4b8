// Start-up shared by both programs: the application's name, desktop entry, icon, style and fonts, then
// its one window.
#pragma once

#include "shared_ui/fonts.h"
#include "shared_ui/pictures.h"
#include "shared_ui/translations.h"
#include "shared_ui/widget_style.h"

#include <QApplication>
#include <QLocale>

namespace shared_ui {

// Who a program is to the desktop: the application's title and the name of its desktop entry (without
// ".desktop"), which shells use to match its windows to its launcher.
struct ProgramIdentity {
    const char* applicationName;
    const char* desktopFileName;
    const char* translationName; // ":/i18n/<name>_ru.qm"
};

// The steps each program takes between creating the application and creating its window.
inline void prepareApplication(const ProgramIdentity& identity) {
    QApplication::setApplicationName(identity.applicationName);
    QGuiApplication::setDesktopFileName(identity.desktopFileName);
    QApplication::setWindowIcon(programIcon());
    useDesignedStyle();
    installFontSubstitutions();
    installTranslations(identity.translationName, languageFor(QLocale().uiLanguages()));
}

template <typename Window> int runApplication(int& argc, char* argv[], const ProgramIdentity& identity) {
    QApplication application(argc, argv);
    prepareApplication(identity);
    Window window;
    window.show();
    return QApplication::exec();
}

} // namespace shared_ui
