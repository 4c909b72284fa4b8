#include "form1.h"

#include "fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zentik2");
    QApplication::setWindowIcon(QIcon(":/zentik/zentik.ico"));
    widgets::InstallFontSubstitutions();

    designer::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
