// Where each of the designer window's controls stands, how big it is and in what face, as the window was
// designed: the one table both views place their controls from (the window reads it; the page's wide
// layout is written from it), so that the two cannot differ.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The faces the window's controls were designed with.
enum class ControlFace { Verdana, ArialUnicodeMS, LucidaSansUnicode, ArialNarrow };

struct ControlFont {
    ControlFace face = ControlFace::Verdana;
    int pixelSize = 13; // character height in pixels at 96 dpi
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// How a control's size is decided.
enum class Sizing {
    Fixed,      // the width and height given
    ToText,     // a label sizes itself to its caption from its top-left corner; the size is the design's
    FillsWidth, // from its left to where the controls to its right leave room; the height given
};

struct DesignedPlace {
    std::string name;       // the control's object name in the window, its data-place on the page
    std::string_view state; // empty, or the state in which the control takes this place instead
    int left = 0;           // pixels in the client area of the control's parent
    int top = 0;
    int width = 0;
    int height = 0;
    Sizing sizing = Sizing::Fixed;
    std::optional<ControlFont> font; // none: the parent's
};

// Every control's designed place, those with a state after the control's own.
const std::vector<DesignedPlace>& DesignedPlaces();

// The place of the control of that name in that state; the table holds every name the views ask for.
const DesignedPlace& DesignedPlaceOf(std::string_view name, std::string_view state = {});

// Pixels between the buttons on the counter's row, and between them and the line on its left.
constexpr int CounterRowGap = 6;

} // namespace model
