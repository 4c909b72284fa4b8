// main() for a Qt Test suite of windows: offscreen unless told otherwise, with the programs' fonts.
#pragma once

#include "widgets/fonts.h"

#include <QApplication>
#include <QTest>

#define ZENTIK_WINDOW_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char* argv[]) {                                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QApplication application(argc, argv);                                                                \
        widgets::InstallFontSubstitutions();                                                                 \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
