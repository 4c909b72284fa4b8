// How loading a text that should hold a nickname went: a code, or a link to a design that carries one.
#pragma once

#include "model/code_loader.h"

namespace model {

struct LoadOutcome {
    enum class Result {
        Loaded,          // the design now shows the nickname
        NoCode,          // the text describes no nickname (no text in it): nothing changed
        LinkWithoutCode, // a link whose address holds no code: nothing changed
    };

    Result result = Result::NoCode;
    LoadedNick nick; // what was loaded, and what the load changed of it
};

} // namespace model
