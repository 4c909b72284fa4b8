// Who the nickname designer is to the desktop, for its start-up.
#pragma once

#include "shared_ui/application.h"

namespace designer {

inline constexpr shared_ui::ProgramIdentity Identity{"Zentik2", "org.zentik.Zentik2", "zentik2"};

} // namespace designer
