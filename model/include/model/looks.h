// Looks: ready-made gradients for the whole nickname, each two to five colours that read well on the
// game's dark panel.
#pragma once

#include "model/look_design.h"

#include <vector>

namespace model {

enum class LookName { Rainbow, Sunset, Ocean, Fire, Ice, Toxic, Gold, Pastel, Neon, Mono };

struct Look {
    LookName name;
    LookDesign design; // its English name, its colours evenly spaced, the classic blend
};

// Every look, in the order the looks panel shows them.
const std::vector<Look>& Looks();

} // namespace model
