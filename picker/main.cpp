#include "picker/form1.h"
#include "widgets/application.h"

int main(int argc, char* argv[]) {
    return widgets::RunApplication<picker::TForm1>(argc, argv, picker::Identity);
}
