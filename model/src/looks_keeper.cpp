#include "model/looks_keeper.h"

#include <algorithm>

namespace model {
namespace {

// The looks of from that are not among looks (by id), after them.
void AddMissing(std::vector<MyLook>& looks, const std::vector<MyLook>& from) {
    for (const MyLook& look : from)
        if (looks.size() < MaxMyLooks &&
            std::none_of(looks.begin(), looks.end(), [&](const MyLook& had) { return had.id == look.id; }))
            looks.push_back(look);
}

} // namespace

std::vector<MyLook> LooksKeeper::WithPending(std::vector<MyLook> looks) const {
    AddMissing(looks, m_keptFromAside);
    for (const LookChange& change : m_pending)
        ApplyLookChange(looks, change);
    return looks;
}

KeeperNote LooksKeeper::Reload() {
    const LooksStorage::Reading reading = m_storage.Read();
    switch (reading.result) {
    case LooksStorage::Reading::Result::Missing:
        m_looks = WithPending({});
        return {};
    case LooksStorage::Reading::Result::Failed:
        // What could not be read is no reason to forget what was: the looks shown stay.
        return {KeeperNote::Kind::NotSaved, reading.problem};
    case LooksStorage::Reading::Result::Unreadable:
    case LooksStorage::Reading::Result::Read:
        break;
    }
    const ReadLooksFile read = reading.result == LooksStorage::Reading::Result::Read
                                   ? ReadLooks(reading.text)
                                   : ReadLooksFile{{}, LooksFileProblem::TooBig};
    if (read.Whole()) {
        m_looks = WithPending(read.looks);
        return {};
    }
    // What it held that could be read, and what was shown from it before it broke.
    AddMissing(m_keptFromAside, read.looks);
    AddMissing(m_keptFromAside, m_looks);
    const std::optional<std::u16string> where = m_storage.SetAside();
    m_looks = WithPending({});
    if (!where)
        return {KeeperNote::Kind::CouldNotSetAside, {}};
    // The looks that could be read go back into the store at once, so that they are not only here.
    if (!m_keptFromAside.empty()) {
        const KeeperNote written = Write();
        if (written.kind != KeeperNote::Kind::None)
            return written;
    }
    return {KeeperNote::Kind::SetAside, *where};
}

KeeperNote LooksKeeper::Change(const LookChange& change) {
    return Change(std::vector<LookChange>{change});
}

KeeperNote LooksKeeper::Change(const std::vector<LookChange>& changes) {
    std::vector<MyLook> shown = m_looks;
    bool full = false;
    std::size_t made = 0;
    for (const LookChange& change : changes) {
        if (ApplyLookChange(shown, change) == LookChangeResult::Full) {
            full = true;
            break;
        }
        m_pending.push_back(change);
        ++made;
    }
    if (made == 0)
        return full ? KeeperNote{KeeperNote::Kind::Full, {}} : KeeperNote{};
    m_looks = std::move(shown);
    const KeeperNote written = Write();
    if (full && written.kind == KeeperNote::Kind::None)
        return {KeeperNote::Kind::Full, {}};
    return written;
}

KeeperNote LooksKeeper::Write() {
    bool unreadable = false;
    std::vector<MyLook> written;
    const auto change = [&](const std::optional<std::string>& current) -> std::optional<std::string> {
        std::vector<MyLook> looks;
        if (current) {
            ReadLooksFile read = ReadLooks(*current);
            if (!read.Whole()) {
                // Never written over: set aside first, its readable looks kept, and those last seen.
                AddMissing(m_keptFromAside, read.looks);
                AddMissing(m_keptFromAside, m_looks);
                unreadable = true;
                return std::nullopt;
            }
            looks = std::move(read.looks);
        }
        written = WithPending(std::move(looks));
        return WriteLooks(written);
    };
    std::u16string problem = m_storage.Update(change);
    std::optional<std::u16string> asideAt;
    if (problem.empty() && unreadable) {
        asideAt = m_storage.SetAside();
        if (!asideAt)
            return {KeeperNote::Kind::CouldNotSetAside, {}};
        unreadable = false;
        problem = m_storage.Update(change);
    }
    if (!problem.empty() || unreadable)
        return {KeeperNote::Kind::NotSaved, problem};
    m_pending.clear();
    m_keptFromAside.clear();
    m_looks = std::move(written);
    if (asideAt)
        return {KeeperNote::Kind::SetAside, *asideAt};
    return {};
}

} // namespace model
