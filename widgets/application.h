// Start-up shared by both programs: the application's name, icon and fonts, then its one window.
#pragma once

#include "fonts.h"
#include "pictures.h"

#include <QApplication>

namespace widgets {

template <typename Window> int RunApplication(int& argc, char* argv[], const char* applicationName) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(applicationName);
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutions();

    Window Form1;
    Form1.show();
    return QApplication::exec();
}

} // namespace widgets
