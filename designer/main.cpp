#include "designer/designer_window.h"
#include "shared_ui/application.h"

int main(int argc, char* argv[]) {
    return shared_ui::runApplication<designer::DesignerWindow>(argc, argv, designer::Identity);
}
