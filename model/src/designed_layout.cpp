#include "model/designed_layout.h"

#include "model/my_looks.h"
#include "model/nick_layout.h"

#include <cstdlib>
#include <utility>

namespace model {
namespace {

constexpr ControlFont Panel{ControlFace::Verdana, 13};
constexpr ControlFont Text{ControlFace::ArialUnicodeMS, 13};
constexpr ControlFont Small{ControlFace::Verdana, 11};
constexpr ControlFont Smaller{ControlFace::Verdana, 10};
constexpr ControlFont PanelBold{ControlFace::Verdana, 13, true};
constexpr ControlFont PanelItalic{ControlFace::Verdana, 13, false, true};
constexpr ControlFont PanelUnderlined{ControlFace::Verdana, 13, false, false, true};

DesignedPlace at(std::string name, std::string_view state, int left, int top, int width, int height,
                 Sizing sizing = Sizing::Fixed, std::optional<ControlFont> font = std::nullopt) {
    return {std::move(name), state, left, top, width, height, sizing, font};
}

std::string numbered(const char* name, int number) {
    return name + std::to_string(number);
}

void addSwatchRow(std::vector<DesignedPlace>& places, const char* name, int left) {
    constexpr int Swatches = 5, Step = 32;
    for (int k = 1; k <= Swatches; ++k)
        places.push_back(at(numbered(name, k), {}, left + Step * (k - 1), 24, 25, 25));
}

void addLookTiles(std::vector<DesignedPlace>& places) {
    // Two rows of five, the ready-made looks; my looks' rows follow them, below the panel's edge until the
    // tiles are scrolled up by whole rows.
    constexpr int Tiles = 10 + static_cast<int>(MaxMyLooks), InRow = 5, Left = 8, Top = 6, StepX = 75,
                  StepY = 25;
    for (int k = 0; k < Tiles; ++k) {
        const int left = Left + StepX * (k % InRow), top = Top + StepY * (k / InRow);
        places.push_back(at(numbered("lookTile", k + 1), {}, left, top, 69, 22));
    }
}

std::vector<DesignedPlace> makePlaces() {
    using S = Sizing;
    std::vector<DesignedPlace> places = {
        // The window.
        at("preview", {}, 0, 0, 400, 400),
        at("nameEdit", {}, 8, 40, 201, 24, S::Fixed, Text),
        at("operationBox", {}, 216, 40, 177, 24, S::Fixed, Panel),
        at("operationPanels", {}, 8, 72, 385, 57, S::Fixed, Panel),
        at("selectionFrame", {}, 40, PreviewTop, 25, 25),
        // What reads badly beside Brighten and Fit in 45, on one line or on two in a smaller face.
        at("counterButtons", {}, 8, 306, 385, 19, S::Fixed, Small),
        at("readabilityLabel", {}, 8, 306, 0, 19, S::FillsWidth, Small),
        at("readabilityLabel", "two-lines", 8, 301, 0, 26, S::FillsWidth, Smaller),
        at("counterLabel", {}, 8, 328, 164, 16, S::ToText, PanelBold),
        at("resultLabel", {}, 8, 350, 55, 15, S::ToText, ControlFont{ControlFace::ArialUnicodeMS, 11}),
        at("noteLabel", {}, 72, 350, 321, 15, S::Fixed, Small),
        at("noteLabel", "two-lines", 72, 344, 321, 24, S::Fixed, Smaller),
        at("codeEdit", {}, 8, 368, 385, 24, S::Fixed, Text),
        // "Reset all" and RandomColor.
        at("resetAllButton", {}, 8, 8, 123, 17, S::Fixed, Panel),
        at("randomColorsButton", {}, 8, 32, 123, 17, S::Fixed, PanelItalic),
        // The solid fill.
        at("segmentCountLabel", {}, 8, 6, 61, 16, S::ToText),
        at("segmentCountBox", {}, 8, 25, 81, 24, S::Fixed, Panel),
        at("fillSeparator", {}, 96, 4, 17, 49),
        at("fillLabel", {}, 120, 6, 116, 16, S::ToText),
        // The gradient.
        at("stopCountLabel", {}, 8, 6, 61, 16, S::ToText),
        at("stopCountBox", {}, 8, 25, 81, 24, S::Fixed, Panel),
        at("gradientSeparator", {}, 96, 4, 9, 49),
        at("gradientLabel", {}, 112, 6, 145, 16, S::ToText),
        at("gradientStepSeparator", {}, 280, 4, 9, 49),
        at("gradientStepLabel", {}, 288, 6, 96, 16, S::ToText),
        at("gradientStepBox", {}, 288, 25, 81, 24, S::Fixed, Panel),
        // One symbol's colour.
        at("symbolNumberLabel", {}, 8, 6, 48, 16, S::ToText),
        at("symbolNumberEdit", {}, 8, 24, 81, 26, S::Fixed, Panel),
        at("symbolSeparator", {}, 96, 4, 17, 49),
        at("symbolColorLabel", {}, 120, 6, 39, 16, S::ToText),
        at("symbolSwatch", {}, 120, 24, 25, 25),
        at("colorCodeLabel", {}, 152, 28, 7, 16, S::ToText, Panel),
        // The style boxes, each caption in its own look. The last is wider than its designed 105 px,
        // which the caption outgrows in the substitute of Verdana.
        at("boldBox", {}, 8, 8, 97, 17, S::Fixed, PanelBold),
        at("italicBox", {}, 8, 24, 97, 17, S::Fixed, PanelItalic),
        at("wideBox", {}, 128, 8, 113, 17, S::Fixed, ControlFont{ControlFace::LucidaSansUnicode, 13, true}),
        at("linkBox", {}, 248, 8, 81, 17, S::Fixed, PanelUnderlined),
        at("narrowBox", {}, 128, 24, 97, 17, S::Fixed, ControlFont{ControlFace::ArialNarrow, 13}),
        at("transparentBox", {}, 248, 24, 129, 17, S::Fixed, Panel),
        // The look editor: the look as it paints across the panel, its stops' markers under it, then how
        // its colours mix and how many stops it has.
        at("lookBar", {}, 8, 4, 369, 14),
        at("lookStops", {}, 1, 18, 383, 13),
        at("blendLabel", {}, 8, 35, 45, 16, S::ToText),
        at("blendBox", {}, 96, 31, 177, 24, S::Fixed, Panel),
        at("lookStopCountLabel", {}, 280, 35, 70, 16, S::ToText),
        // Keeps the look in my looks (its menu replaces my look being edited).
        at("saveLookButton", {}, 361, 32, 22, 22),
        // The looks: a slim bar in the right margin scrolls the tiles, shown while there are my looks.
        at("lookTilesScrollBar", {}, 379, 4, 5, 49),
        // The special symbols: the whole panel.
        at("specialSymbolsEdit", {}, 0, 0, 385, 57, S::Fixed, ControlFont{ControlFace::ArialUnicodeMS, 15}),
    };
    addSwatchRow(places, "segmentSwatch", 120);
    addSwatchRow(places, "stopSwatch", 112);
    addLookTiles(places);
    return places;
}

} // namespace

const std::vector<DesignedPlace>& DesignedPlaces() {
    static const std::vector<DesignedPlace> places = makePlaces();
    return places;
}

const DesignedPlace& DesignedPlaceOf(std::string_view name, std::string_view state) {
    for (const DesignedPlace& place : DesignedPlaces())
        if (place.name == name && place.state == state)
            return place;
    // A name the table lacks is a fault of the program, found by the first run of its tests.
    std::abort();
}

} // namespace model
