#include "picker/picker_window.h"
#include "shared_ui/application.h"

int main(int argc, char* argv[]) {
    return shared_ui::runApplication<picker::PickerWindow>(argc, argv, picker::Identity);
}
