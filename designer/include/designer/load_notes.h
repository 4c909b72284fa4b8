// What the designer changed of a loaded code because it cannot hold it, in a few words each.
#pragma once

#include "model/code_loader.h"

#include <QCoreApplication>
#include <QStringList>

namespace designer {

class LoadNotes {
    Q_DECLARE_TR_FUNCTIONS(LoadNotes)
public:
    // In the order the model gives them; none when the load kept everything.
    static QStringList of(const model::LoadedNick& loaded);

private:
    static QString noteOf(model::LoadChange change);
};

} // namespace designer
