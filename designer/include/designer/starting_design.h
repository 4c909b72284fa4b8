// What the designer starts with besides its start nickname: a nickname code or a link to a design given
// on the command line ("zentik2 CODE", "zentik2 LINK").
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace designer {

// The code or link to start with (the program's arguments after its name, joined by spaces as a shell
// split them), or nothing. "--help" prints what the program takes and ends it, as an unknown option
// does with its message.
std::optional<QString> startingDesign(const QStringList& arguments);

} // namespace designer
