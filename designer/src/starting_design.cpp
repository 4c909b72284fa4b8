/*
 * Turns the command line into the text the designer starts with, or nothing when no text was
 * given.
 */
#include "designer/starting_design.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace designer {

std::optional<QString> startingDesign(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "StartingDesign", "Designs coloured game nicknames and writes their formatting code."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("StartingDesign", "code"),
        QCoreApplication::translate("StartingDesign",
                                    "A nickname code, or a link to a design, to start with (in quotes: "
                                    "a shell reads \"$\" itself)."),
        QCoreApplication::translate("StartingDesign", "[code | link]"));
    // Expects the program's name as the first argument, and ends the process itself on the help
    // option or an unknown one.
    parser.process(arguments);
    // Words given without quotes are joined again: Big and Joe give "Big Joe".
    const QString given = parser.positionalArguments().join(' ');
    return given.isEmpty() ? std::nullopt : std::optional<QString>(given);
}

} // namespace designer
