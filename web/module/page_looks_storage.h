// My looks kept in the browser's storage, for the designer's module: the store over the page's
// callbacks, and the ids of new looks.
#pragma once

#include "model/looks_keeper.h"

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>

// My looks kept in the browser's storage through the page's store (web/src/designer/looks_storage.ts),
// whose callbacks answer every failure in the page's words and never throw: read() gives {value} (null:
// none) or {problem}; write(text) gives {written} or {problem}; setAside() gives {key} ("": none was
// there) or {problem}. A whole update runs within one call from the page, so no other tab comes between
// its read and its write.
class PageLooksStorage : public model::LooksStorage {
public:
    explicit PageLooksStorage(emscripten::val store) : m_store(std::move(store)) {}

    Reading Read() override {
        const emscripten::val read = m_store.call<emscripten::val>("read");
        if (!read["problem"].isUndefined())
            return {Reading::Result::Failed, {}, read["problem"].as<std::u16string>()};
        if (read["value"].isNull())
            return {};
        return {Reading::Result::Read, read["value"].as<std::string>(), {}};
    }

    std::u16string Update(const TextChange& change) override {
        const Reading current = Read();
        if (current.result == Reading::Result::Failed)
            return current.problem;
        const std::optional<std::string> next =
            change(current.result == Reading::Result::Read ? std::optional<std::string>(current.text)
                                                           : std::nullopt);
        if (!next || (current.result == Reading::Result::Read && *next == current.text))
            return {};
        const emscripten::val written = m_store.call<emscripten::val>("write", *next);
        return written["problem"].isUndefined() ? std::u16string() : written["problem"].as<std::u16string>();
    }

    std::optional<std::u16string> SetAside() override {
        const emscripten::val aside = m_store.call<emscripten::val>("setAside");
        if (!aside["problem"].isUndefined())
            return std::nullopt;
        return aside["key"].as<std::u16string>();
    }

private:
    emscripten::val m_store;
};

// A look's id from the browser's cryptographic randomness, which two tabs never share.
inline std::uint64_t randomNumber() {
    emscripten::val words = emscripten::val::global("Uint32Array").new_(2);
    emscripten::val::global("crypto").call<void>("getRandomValues", words);
    return static_cast<std::uint64_t>(words[0].as<std::uint32_t>()) << 32 | words[1].as<std::uint32_t>();
}
