// The designer's store of my looks: the looks file, as the model's keeper asks for it.
#pragma once

#include "designer/looks_file.h"
#include "model/looks_keeper.h"

namespace designer {

class LooksFileStorage : public model::LooksStorage {
public:
    explicit LooksFileStorage(LooksFile& file) : m_file(file) {}

    Reading Read() override;
    std::u16string Update(const TextChange& change) override;
    std::optional<std::u16string> SetAside() override;

private:
    LooksFile& m_file;
    // The file as last read or seen before a write, which is what is judged unreadable and set aside.
    LooksFile::Contents m_seen;
};

} // namespace designer
