#include "designer/designer_window.h"
#include "widgets/application.h"

int main(int argc, char* argv[]) {
    return widgets::RunApplication<designer::DesignerWindow>(argc, argv, designer::Identity);
}
