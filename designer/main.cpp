#include "application.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    return widgets::RunApplication<designer::TForm1>(argc, argv, designer::Identity);
}
