/*
 * Turns entries of the designed layout table into Qt rectangles and fonts and applies them to
 * controls.
 */
#include "designer/placement_and_colors.h"

#include "shared_ui/fonts.h"

namespace designer {

QRect designedRect(const model::DesignedPlace& place) {
    return QRect(place.left, place.top, place.width, place.height);
}

QFont designedFont(const model::ControlFont& font) {
    // Verdana stands unless a case replaces it, so a face outside the cases falls back to it.
    const QString* family = &shared_ui::faces::Verdana;
    switch (font.face) {
    case model::ControlFace::Verdana:
        break;
    case model::ControlFace::ArialUnicodeMS:
        family = &shared_ui::faces::ArialUnicodeMS;
        break;
    case model::ControlFace::LucidaSansUnicode:
        family = &shared_ui::faces::LucidaSansUnicode;
        break;
    case model::ControlFace::ArialNarrow:
        family = &shared_ui::faces::ArialNarrow;
        break;
    }
    return shared_ui::pixelFont(*family, font.pixelSize, font.bold, font.italic, font.underline);
}

// The name must not be null, as it becomes a string_view. A place without a font leaves the
// control's present font, whether inherited or set for an earlier state.
void moveToDesignedPlace(QWidget* control, const char* name, std::string_view state) {
    const model::DesignedPlace& place = model::DesignedPlaceOf(name, state);
    control->setGeometry(designedRect(place));
    if (place.font)
        control->setFont(designedFont(*place.font));
}

} // namespace designer
