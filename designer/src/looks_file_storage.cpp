#include "designer/looks_file_storage.h"

namespace designer {
namespace {

std::string text(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

model::LooksStorage::Reading LooksFileStorage::Read() {
    m_seen = m_file.read();
    if (m_seen.outcome.problem == LooksFile::Problem::TooBig)
        return {Reading::Result::Unreadable, {}, {}};
    if (!m_seen.outcome.ok())
        return {Reading::Result::Failed, {}, LooksFile::phrase(m_seen.outcome).toStdU16String()};
    if (!m_seen.bytes)
        return {};
    return {Reading::Result::Read, text(*m_seen.bytes), {}};
}

std::u16string LooksFileStorage::Update(const TextChange& change) {
    const LooksFile::Outcome outcome = m_file.update([&](const std::optional<QByteArray>& current) {
        m_seen = {{}, current};
        const std::optional<std::string> next =
            change(current ? std::optional(text(*current)) : std::nullopt);
        if (!next)
            return std::optional<QByteArray>();
        return std::optional(QByteArray(next->data(), static_cast<qsizetype>(next->size())));
    });
    return outcome.ok() ? std::u16string() : LooksFile::phrase(outcome).toStdU16String();
}

std::optional<std::u16string> LooksFileStorage::SetAside() {
    // Once more if another designer changed the file meanwhile: it may have set it aside itself, or
    // written one no more readable.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const LooksFile::Outcome outcome = m_file.setAside(m_seen);
        if (!outcome.ok())
            return std::nullopt;
        if (!outcome.path.isEmpty())
            return outcome.path.toStdU16String();
        m_seen = m_file.read();
        // Set aside by the other designer, whose note says where.
        if (m_seen.missing())
            return std::u16string();
    }
    return std::nullopt;
}

} // namespace designer
