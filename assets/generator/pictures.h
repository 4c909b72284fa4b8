// The pictures both programs show, drawn from scratch.
#pragma once

#include <QImage>

namespace assets {

// Pictures are laid out in logical pixels; scale 2 draws the same picture for high-density screens.

// 400 x 400: a mock profile panel on black, with the empty name bar at x 44-362, y 222-245.
QImage DrawDesignerBackground(int scale = 1);

enum class CardLanguage { Russian, English };

// 225 x 300: flat light blue in the top 82 rows, then a light outdoor scene with the code card, whose
// explanations are in the language given (the codes are the same in both).
QImage DrawPickerBackground(int scale = 1, CardLanguage language = CardLanguage::Russian);

// The same with the card blank, for the picker's page, which sets the card's lines over it as text in
// the page's language.
QImage DrawBlankPickerBackground(int scale = 1);

// The program icon: a white rounded square bearing three open arcs.
QImage DrawIcon(int size);

// The picker's launcher icon: the same square bearing a colour wheel.
QImage DrawPickerIcon(int size);

} // namespace assets
