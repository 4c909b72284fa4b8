// The widget style the windows were designed in, whichever the system would pick.
#pragma once

namespace shared_ui {

// Sets the application's style to the designed one where the system's differs; call once, after the
// application is created and before the first window.
void useDesignedStyle();

} // namespace shared_ui
