#include "form1.h"

#include "fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zentik");
    QApplication::setWindowIcon(QIcon(":/zentik/zentik.ico"));
    widgets::InstallFontSubstitutions();

    picker::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
