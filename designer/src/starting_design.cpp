#include "designer/starting_design.h"

#include "shared_ui/web_page.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace designer {

std::optional<QString> startingDesign(const QStringList& arguments) {
    const QString address = shared_ui::pageAddress();
    const qsizetype hash = address.indexOf('#');
    if (hash >= 0)
        return hash + 1 < address.size() ? std::optional<QString>(address) : std::nullopt;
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
    parser.process(arguments);
    const QString given = parser.positionalArguments().join(' ');
    return given.isEmpty() ? std::nullopt : std::optional<QString>(given);
}

} // namespace designer
