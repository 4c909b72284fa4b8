// Who the colour code picker is to the desktop, for its start-up.
#pragma once

#include "shared_ui/application.h"

namespace picker {

inline constexpr shared_ui::ProgramIdentity Identity{"Zentik", "org.zentik.Zentik", "zentik"};

} // namespace picker
