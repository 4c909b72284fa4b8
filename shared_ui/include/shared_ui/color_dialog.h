// The window's colour dialog behind a small interface, so that tests can script the user's answer.
#pragma once

#include "model/color.h"

#include <array>
#include <vector>

class QWidget;

namespace shared_ui {

class ColorDialog {
public:
    virtual ~ColorDialog() = default;
    // Opens modally on Color(); returns true when the user accepts, and Color() is then the choice.
    virtual bool Execute(QWidget* parent) = 0;
    virtual model::Color Color() const = 0;
};

// The platform's colour dialog. It opens on the colour last accepted (black at first) and keeps, in
// memory only, the custom colours the user had when last accepting it.
class SystemColorDialog : public ColorDialog {
public:
    static constexpr int CustomColorCount = 16;

    // The first custom colour slots are preset to these; the rest start empty.
    explicit SystemColorDialog(const std::vector<model::Color>& customColors = {});

    bool Execute(QWidget* parent) override;
    model::Color Color() const override { return m_color; }

private:
    model::Color m_color = 0;
    std::array<unsigned int, CustomColorCount> m_customColors{}; // ARGB, as the dialog holds them
};

} // namespace shared_ui
