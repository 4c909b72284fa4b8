// Looks: ready-made gradients for the whole nickname, each two to five colours that read well on the
// game's dark panel.
#pragma once

#include "model/nick_text.h"

#include <vector>

namespace model {

enum class LookName { Rainbow, Sunset, Ocean, Fire, Ice, Toxic, Gold, Pastel, Neon, Mono };

struct Look {
    LookName name;
    std::vector<Color> colors; // the gradient's stops, from the first symbol to the last
};

// Every look, in the order the looks panel shows them.
const std::vector<Look>& Looks();

// The nickname of length symbols coloured with the look: the gradient the gradient fill gives with as
// many stops, in those colours, picked from the first stop to the last, without runs. Slots past the
// nickname keep their colours.
void PaintLook(ColorArray& colors, int length, const Look& look);

} // namespace model
