// The note's phrases in the interface's language, in a few words each: what the designer changed of a
// loaded code because it cannot hold it, why a load loaded nothing, and the window's own notes.
#pragma once

#include "model/designer_view_model.h"

#include <QCoreApplication>
#include <QStringList>

namespace designer {

class LoadNotes {
    Q_DECLARE_TR_FUNCTIONS(LoadNotes)
public:
    // Each phrase, in the note's order.
    static QStringList of(const std::vector<model::NotePart>& note);
    // A phrase; shortenPart gives way in the middle of a part that can be long (a folder), so that the
    // rest of the note still shows.
    static QString of(const model::NotePart& part,
                      const std::function<QString(const QString&)>& shortenPart = {});
};

} // namespace designer
