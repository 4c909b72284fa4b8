/*
 * Runs the picker's window through the shared start-up and returns the event loop's exit code.
 */
#include "picker/identity.h"
#include "picker/picker_window.h"

int main(int argc, char* argv[]) {
    return shared_ui::runApplication<picker::PickerWindow>(argc, argv, picker::Identity);
}
