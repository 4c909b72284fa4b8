// Fonts named by the window designs, mapped onto what the machine has.
#pragma once

#include "font_spec.h"

#include <QFont>
#include <QString>

namespace widgets {

// Maps the Windows face names the windows ask for to installed families where those faces are missing.
void InstallFontSubstitutions();

// A font of the given face and pixel height (pixels keep layouts independent of the screen's DPI).
QFont PixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false,
                bool underline = false);

// The preview font for a symbol slot or label.
QFont PreviewFont(const core::FontSpec& font);

} // namespace widgets
