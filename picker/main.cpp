#include "picker/picker_window.h"
#include "widgets/application.h"

int main(int argc, char* argv[]) {
    return widgets::RunApplication<picker::PickerWindow>(argc, argv, picker::Identity);
}
