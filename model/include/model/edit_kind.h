// What made an edit of the design. The document tells its listeners, so that the history can join a
// burst of keystrokes, or a drag, into one step and keep a paste or a chosen symbol a step of its own.
#pragma once

namespace model {

enum class EditKind {
    Typing,          // keys typed, deleted or cut in the name field
    Paste,           // a paste into the name field
    SymbolInsertion, // a symbol chosen in the special symbols' list
    Load,            // a nickname code or a link loaded
    Restore,         // a snapshot put back (by the history's undo and redo)
    LookDragStart,   // the first move of a look's stop dragged along the look editor's bar
    LookDrag,        // a further move of the same drag: the drag is one step
    LookNudge,       // a look's stop moved by a key: a burst of them joins as keystrokes do
    Other,           // every other edit: styles, colours, fills, looks, fitting
};

// What the document tells its listeners of an edit: what made it, and whether it changed the design
// (its text, colours or styles) or only moved the preview (glyphs measured again).
struct DesignChange {
    EditKind kind = EditKind::Other;
    bool designChanged = true;
};

} // namespace model
