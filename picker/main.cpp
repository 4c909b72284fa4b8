#include "application.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    return widgets::RunApplication<picker::TForm1>(argc, argv, picker::Identity);
}
