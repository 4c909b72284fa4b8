// main() for a Qt Test suite of windows: offscreen unless told otherwise, with the programs' style, fonts
// and their texts in the language ZENTIK_TEST_LANGUAGE names ("ru", the default, "en", "de", "pt_BR", …).
// The user's configuration is a folder of the suite's own, so that no window reads the user's looks.
#pragma once

#include "shared_ui/fonts.h"
#include "shared_ui/translations.h"
#include "shared_ui/widget_style.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#define ZENTIK_WINDOW_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char* argv[]) {                                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        const QTemporaryDir configuration;                                                                   \
        qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());                                           \
        QApplication application(argc, argv);                                                                \
        shared_ui::useDesignedStyle();                                                                       \
        shared_ui::installFontSubstitutions();                                                               \
        const auto language = shared_ui::languageFor({qEnvironmentVariable("ZENTIK_TEST_LANGUAGE", "ru")});  \
        for (const char* program : {"zentik2", "zentik"})                                                    \
            shared_ui::installTranslations(program, language);                                               \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
