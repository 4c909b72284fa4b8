// The window's colour dialog behind a small interface, so that tests can script the user's answer.
#pragma once

#include "model/color.h"

#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace shared_ui {

class ColorDialog {
public:
    // Called once the user has answered: true when the colour was accepted, and color() is the choice.
    using Answered = std::function<void(bool accepted)>;

    virtual ~ColorDialog() = default;
    // Opens modally over the parent's window on color() and returns at once; no event loop of its own
    // runs, so the answer comes later, as an event (or at once, from a scripted dialog). The answer is
    // dropped when the parent goes first.
    virtual void open(QWidget* parent, Answered answered) = 0;
    virtual model::Color color() const = 0;
    // The colour the dialog opens on next, as when a stop is recoloured from its own colour.
    virtual void setColor(model::Color color) = 0;
};

// The platform's colour dialog. It opens on the colour last accepted (black at first) and keeps, in
// memory only, the custom colours the user had when last accepting it.
class SystemColorDialog : public ColorDialog {
public:
    static constexpr int CustomColorCount = 16;

    // The first custom colour slots are preset to these; the rest start empty.
    explicit SystemColorDialog(const std::vector<model::Color>& customColors = {});

    void open(QWidget* parent, Answered answered) override;
    model::Color color() const override { return m_color; }
    void setColor(model::Color color) override { m_color = color; }

private:
    model::Color m_color = 0;
    std::array<unsigned int, CustomColorCount> m_customColors{}; // ARGB, as the dialog holds them
};

} // namespace shared_ui
