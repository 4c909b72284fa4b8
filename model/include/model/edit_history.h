// The history of a design's edits, as steps that undo and redo put back: the nickname, its colours and
// its styles. It listens to the design itself, and the kind of each edit decides what joins a step:
// keystrokes close together are one step, every other edit is a step of its own.
#pragma once

#include "model/edit_kind.h"
#include "model/nick_design.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace model {

class EditHistory {
public:
    // Now, in milliseconds: tells a pause in typing apart.
    using Clock = std::function<std::int64_t()>;
    using Listener = std::function<void()>;

    // Keystrokes closer together than this join one step.
    static constexpr std::int64_t TypingPauseMs = 1000;
    // The steps kept; past them the oldest goes.
    static constexpr std::size_t StepLimit = 1000;

    // Starts with no step, from the design as it is, and records its edits from now on; the design
    // keeps telling the history, so the history must last as long as the design is edited.
    EditHistory(NickDesign& design, Clock clock);
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Called after every change of the steps or of where the history stands in them.
    void AddListener(Listener listener);

    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < m_steps.size(); }
    // Put the design back as it was before, or after, a step; nothing when there is none.
    void Undo();
    void Redo();
    std::size_t StepCount() const { return m_steps.size(); }
    // The steps done, which Undo takes back from the last.
    std::size_t Index() const { return m_index; }
    // The kind of the step Undo would take back (a step of typing may still take in keystrokes); none
    // when there is none.
    std::optional<EditKind> UndoKind() const;

private:
    struct Step {
        NickSnapshot before;
        NickSnapshot after;
        EditKind kind;
        std::int64_t lastChangeMs;
    };

    // An edit of the design: a new step, or more of the typing step before it.
    void Record(EditKind kind);
    // Whether an edit of this kind, made now, joins the step before it.
    bool JoinsLastStep(EditKind kind, std::int64_t nowMs) const;
    void PutBack(const NickSnapshot& snapshot);
    void TellListeners() const;

    NickDesign& m_design;
    Clock m_clock;
    std::deque<Step> m_steps;
    std::size_t m_index = 0;
    NickSnapshot m_committed; // the design as the steps done leave it
    std::vector<Listener> m_listeners;
};

} // namespace model
