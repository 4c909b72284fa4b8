// What the picker's page may call: a colour's three-digit code, the one the designer writes for it.
#include "model/color.h"

#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(zentik_picker) {
    emscripten::function("colorCode", &model::ColorCode);
}
