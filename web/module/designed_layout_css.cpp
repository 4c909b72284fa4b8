// Writes the page's layout from the model's table of designed places, as CSS on standard output: each
// control, marked data-place="its name" on the page, in its face (in every layout) or at its place and in
// its size (which the page's stylesheet imports for the wide screen alone). The site's build runs it.
#include "model/designed_layout.h"

#include <iostream>
#include <string>

namespace {

std::string family(model::ControlFace face) {
    switch (face) {
    case model::ControlFace::Verdana:
        return "var(--face-verdana)";
    case model::ControlFace::ArialUnicodeMS:
        return "var(--face-arial-unicode-ms)";
    case model::ControlFace::LucidaSansUnicode:
        return "var(--face-lucida-sans-unicode)";
    case model::ControlFace::ArialNarrow:
        return "var(--face-arial-narrow)";
    }
    return {};
}

// The page says a control's state as the attribute that its view sets.
std::string stateSelector(std::string_view state) {
    if (state.empty())
        return {};
    if (state == "two-lines")
        return "[data-lines=\"two\"]";
    return "[data-state=\"" + std::string(state) + "\"]";
}

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string selector(const model::DesignedPlace& place) {
    return "[data-place=\"" + place.name + "\"]" + stateSelector(place.state);
}

// The face of a control, in every layout: its family and style are the control's look.
void writeFace(std::ostream& css, const model::DesignedPlace& place) {
    if (!place.font)
        return;
    const model::ControlFont& font = *place.font;
    css << selector(place) << "{font-family:" << family(font.face) << ";";
    if (font.bold)
        css << "font-weight:bold;";
    if (font.italic)
        css << "font-style:italic;";
    if (font.underline)
        css << "text-decoration:underline;";
    css << "}\n";
}

// The place and size of a control, and the size of its face, on the wide screen alone.
void writePlace(std::ostream& css, const model::DesignedPlace& place) {
    css << selector(place) << "{left:" << px(place.left) << ";top:" << px(place.top) << ";";
    if (place.sizing == model::Sizing::Fixed)
        css << "width:" << px(place.width) << ";";
    if (place.sizing == model::Sizing::ToText)
        css << "white-space:nowrap;";
    else
        css << "height:" << px(place.height) << ";";
    if (place.font)
        css << "font-size:" << px(place.font->pixelSize) << ";";
    css << "}\n";
}

} // namespace

// designed_layout_css faces: the controls' faces; designed_layout_css places: their places and sizes.
int main(int argc, char** argv) {
    const std::string_view part = argc == 2 ? argv[1] : "";
    if (part != "faces" && part != "places") {
        std::cerr << "usage: designed_layout_css faces|places\n";
        return 2;
    }
    std::cout << "/* Written by the site's build from the designer window's table of designed places. */\n";
    if (part == "places") {
        const model::DesignedPlace& row = model::DesignedPlaceOf("counterButtons");
        std::cout << ".window{--counter-row-gap:" << px(model::CounterRowGap)
                  << ";--counter-row-end:" << px(row.left + row.width) << "}\n";
    }
    for (const model::DesignedPlace& place : model::DesignedPlaces())
        (part == "faces" ? writeFace : writePlace)(std::cout, place);
    return 0;
}
