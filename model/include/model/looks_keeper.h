// Keeping a player's looks safe in the view's store of one text (the desktop's file, the page's storage),
// which another designer may change too. Every change is applied to the store's text as it is just
// before the write (see ApplyLookChange); a text that cannot be read whole is set aside, never written
// over, and the looks it held that could be read are kept; a change that could not be written stays,
// shown, until it can be or the designer closes. Nothing is written until a change is made.
#pragma once

#include "model/my_looks.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace model {

class LooksStorage {
public:
    virtual ~LooksStorage() = default;

    struct Reading {
        // Unreadable: there is a text, known to be no looks file without reading it (too big).
        enum class Result { Missing, Read, Unreadable, Failed };
        Result result = Result::Missing;
        std::string text;
        std::u16string problem; // Failed: why, in the system's words
    };
    virtual Reading Read() = 0;

    // Re-reads the text, without another writer between, and writes what change gives for it (nothing:
    // no write); the current text is none while there is none. An empty problem: written.
    using TextChange = std::function<std::optional<std::string>(const std::optional<std::string>& current)>;
    virtual std::u16string Update(const TextChange& change) = 0;

    // Puts the unreadable text aside where nothing will write over it; says where (empty: another
    // designer set it aside meanwhile), or nothing when it could not (then nothing may be written either).
    virtual std::optional<std::u16string> SetAside() = 0;
};

// What the note says after the store was read or written.
struct KeeperNote {
    enum class Kind { None, SetAside, NotSaved, Full, CouldNotSetAside };
    Kind kind = Kind::None;
    std::u16string detail; // SetAside: where the text went; NotSaved, CouldNotSetAside: why
};

class LooksKeeper {
public:
    explicit LooksKeeper(LooksStorage& storage) : m_storage(storage) {}

    const std::vector<MyLook>& Looks() const { return m_looks; }

    // Reads the store, at start and whenever it changed; changes not written yet stay on top.
    KeeperNote Reload();
    // Makes the change and writes it; Full when MaxMyLooks are kept already.
    KeeperNote Change(const LookChange& change);
    // The changes made and written together (an import's additions), as far as they fit.
    KeeperNote Change(const std::vector<LookChange>& changes);

private:
    // The looks a text holds with the changes not written yet on top.
    std::vector<MyLook> WithPending(std::vector<MyLook> looks) const;
    KeeperNote Write();

    LooksStorage& m_storage;
    std::vector<MyLook> m_looks;
    std::vector<LookChange> m_pending;   // made, not yet written
    std::vector<MyLook> m_keptFromAside; // what an unreadable text held that could be read
};

} // namespace model
