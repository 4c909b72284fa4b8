#include "designer/form1.h"
#include "widgets/application.h"

int main(int argc, char* argv[]) {
    return widgets::RunApplication<designer::TForm1>(argc, argv, designer::Identity);
}
