/*
 * Starts the designer: the command line is read first, then the window is built, loaded and shown.
 */
#include "designer/designer_window.h"
#include "designer/identity.h"
#include "designer/starting_design.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    shared_ui::prepareApplication(designer::Identity);
    // Read before the window exists, so --help or an unknown option ends the program without
    // building one.
    const std::optional<QString> start = designer::startingDesign(QApplication::arguments());
    designer::DesignerWindow window;
    if (start)
        // One step of the history, back to the start nickname.
        window.loadNickCode(*start, designer::DesignerWindow::CodeSource::CommandLine);
    window.show();
    return QApplication::exec();
}
