// What the designer changed of a loaded code because it cannot hold it, in a few words each.
#pragma once

#include "model/code_loader.h"

#include <QCoreApplication>
#include <QStringList>

namespace designer {

class LoadNotes {
    Q_DECLARE_TR_FUNCTIONS(LoadNotes)
public:
    // In the order the note gives them; none when the load kept everything.
    static QStringList of(const model::LoadedNick& loaded);
};

} // namespace designer
