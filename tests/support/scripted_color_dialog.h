// A colour dialog that answers from a script instead of asking a person.
#pragma once

#include "shared_ui/color_dialog.h"

#include <deque>
#include <memory>
#include <optional>

namespace testing_support {

// The test keeps the script; the window owns the dialog that reads it.
class ColorScript {
public:
    void Accept(model::Color color) { m_state->answers.push_back(Answer{true, color}); }
    // The user presses OK without choosing: the dialog gives the colour it opened on.
    void AcceptUnchanged() { m_state->answers.push_back(Answer{true, std::nullopt}); }
    void Cancel() { m_state->answers.push_back(Answer{false, std::nullopt}); }
    int Opened() const { return m_state->opened; }
    // The colour the dialog last opened on.
    model::Color OpenedOn() const { return m_state->openedOn; }
    bool Exhausted() const { return m_state->answers.empty(); }

    // A dialog that keeps the colour last accepted, as the real one does; unscripted openings cancel.
    std::unique_ptr<shared_ui::ColorDialog> Dialog() const { return std::make_unique<Scripted>(m_state); }

private:
    struct Answer {
        bool accepted;
        std::optional<model::Color> color;
    };
    struct State {
        std::deque<Answer> answers;
        int opened = 0;
        model::Color openedOn = 0;
    };

    class Scripted : public shared_ui::ColorDialog {
    public:
        explicit Scripted(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        // Answers at once, as a person would who knew the answer before the dialog showed.
        void open(QWidget*, Answered answered) override {
            ++m_state->opened;
            m_state->openedOn = m_color;
            if (m_state->answers.empty()) {
                answered(false);
                return;
            }
            const Answer answer = m_state->answers.front();
            m_state->answers.pop_front();
            if (answer.accepted && answer.color)
                m_color = *answer.color;
            answered(answer.accepted);
        }
        model::Color color() const override { return m_color; }
        void setColor(model::Color color) override { m_color = color; }

    private:
        std::shared_ptr<State> m_state;
        model::Color m_color = 0;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace testing_support
