// main() for a Qt Test suite of windows: offscreen unless told otherwise, with the programs' style, fonts
// and their texts in the language ZENTIK_TEST_LANGUAGE names ("ru", the default, "en", "de", "pt_BR", …).
#pragma once

#include "shared_ui/fonts.h"
#include "shared_ui/translations.h"
#include "shared_ui/widget_style.h"

#include <QApplication>
#include <QTest>

#define ZENTIK_WINDOW_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char* argv[]) {                                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QApplication application(argc, argv);                                                                \
        shared_ui::useDesignedStyle();                                                                       \
        shared_ui::installFontSubstitutions();                                                               \
        const auto language = shared_ui::languageFor({qEnvironmentVariable("ZENTIK_TEST_LANGUAGE", "ru")});  \
        for (const char* program : {"zentik2", "zentik"})                                                    \
            shared_ui::installTranslations(program, language);                                               \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
