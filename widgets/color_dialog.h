// The window's colour dialog behind a small interface, so that tests can script the user's answer.
#pragma once

#include "color.h"

#include <vector>

class QWidget;

namespace widgets {

class ColorDialog {
public:
    virtual ~ColorDialog() = default;
    // Opens modally on Color(); returns true when the user accepts, and Color() is then the choice.
    virtual bool Execute(QWidget* parent) = 0;
    virtual core::Color Color() const = 0;
};

// The platform's colour dialog. It opens on the colour last accepted (black at first) and keeps the
// custom colours the user defines for as long as the program runs.
class SystemColorDialog : public ColorDialog {
public:
    // The first custom colour slots are preset to these; the rest start empty.
    explicit SystemColorDialog(const std::vector<core::Color>& customColors = {});

    bool Execute(QWidget* parent) override;
    core::Color Color() const override { return m_color; }

private:
    core::Color m_color = 0;
};

} // namespace widgets
