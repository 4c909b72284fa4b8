// The window's side of the test that holds the page to it: in the language ZENTIK_TEST_LANGUAGE names, the
// designer shows each operation's panel and a few states, and every control of the table of designed
// places that shows is written down with its box in the window and its accessible name, to
// ZENTIK_TWIN_BOXES/boxes-<language>.json, which the page's twin test (tests/web/twin.test.ts) compares
// with the page.
#include "shared_ui/translations.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include "model/designed_layout.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testing_support::DesignerFixture;

namespace {

// The states both views are put in, as a player would: a code loaded, a panel shown, a tile focused.
struct State {
    const char* name;
    const char* code; // loaded first, if any (the page opens it from its address)
    int operation;    // the panel shown
    bool focusFirstTile = false;
    const char* looks = nullptr; // the looks file the window keeps, if any
};

// Seven looks of a player's own: a row of my tiles and two of a second, past the panel's two rows.
constexpr const char* SevenLooks =
    R"({"format": 1, "looks": [)"
    R"({"id": "0000000000000001", "name": "Закат", "blend": "oklab", "stops": [{"color": "#ff5500", "position": 0}, {"color": "#3060ff", "position": 1}]},)"
    R"({"id": "0000000000000002", "name": "Sea", "blend": "classic", "stops": [{"color": "#00ffaa", "position": 0}, {"color": "#0030ff", "position": 1}]},)"
    R"({"id": "0000000000000003", "name": "夕焼け", "blend": "oklch", "stops": [{"color": "#ffd000", "position": 0}, {"color": "#ff0060", "position": 1}]},)"
    R"({"id": "0000000000000004", "name": "Neon", "blend": "oklch-long", "stops": [{"color": "#ff00ff", "position": 0}, {"color": "#00ffff", "position": 1}]},)"
    R"({"id": "0000000000000005", "name": "Mint", "blend": "oklab", "stops": [{"color": "#aaffcc", "position": 0}, {"color": "#ffffff", "position": 1}]},)"
    R"({"id": "0000000000000006", "name": "Ember", "blend": "classic", "stops": [{"color": "#ff3000", "position": 0}, {"color": "#ffc000", "position": 0.5}, {"color": "#600000", "position": 1}]},)"
    R"({"id": "0000000000000007", "name": "Ice", "blend": "oklab", "stops": [{"color": "#ffffff", "position": 0}, {"color": "#60c0ff", "position": 1}]})"
    R"(]})";

const State States[] = {
    {"reset", nullptr, 0},
    {"fill", nullptr, 1},
    {"gradient", nullptr, 2},
    {"symbol", nullptr, 3},
    {"styles", nullptr, 4},
    {"special-symbols", nullptr, 5},
    {"looks", nullptr, 6},
    {"focused-tile", nullptr, 6, true},
    {"look-editor", nullptr, 7},
    {"over-limit", "$F00a$0F0b$0AFc$FF0d$0FFe$F0Ff$FFFg$F80h$8F0i$08Fj$F08k$0F8l", 6},
    {"note", "$l[target]a$i$tb$q$F0x", 0},
    {"hard-to-read", "$00FBlue $800dark red", 0},
    {"my-looks", nullptr, 6, false, SevenLooks},
};

QJsonObject Box(QWidget* window, QWidget* control) {
    const QPoint topLeft = control->mapTo(window, QPoint(0, 0));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return {
        {"name", control->objectName()},
        {"box", QJsonArray{topLeft.x(), topLeft.y(), control->width(), control->height()}},
        {"accessibleName", accessible ? accessible->text(QAccessible::Name) : QString()},
    };
}

// The controls of the table, and the counter's buttons, that show now.
QJsonArray ShownControls(QWidget* window) {
    QStringList names;
    for (const model::DesignedPlace& place : model::DesignedPlaces())
        if (place.state.empty())
            names << QString::fromStdString(place.name);
    names << "fitButton"
          << "brightenButton";
    QJsonArray shown;
    for (const QString& name : names) {
        auto* control = window->findChild<QWidget*>(name);
        if (control && control->isVisibleTo(window))
            shown.append(Box(window, control));
    }
    return shown;
}

} // namespace

class DesignedBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void writeTheBoxesOfEveryState() {
        const QString folder = qEnvironmentVariable("ZENTIK_TWIN_BOXES");
        if (folder.isEmpty())
            QSKIP("ZENTIK_TWIN_BOXES names no folder for the boxes");
        QJsonObject states;
        for (const State& state : States) {
            DesignerFixture fixture;
            if (state.looks) {
                fixture.looksFolder = std::make_unique<QTemporaryDir>();
                QFile looks(fixture.LooksPath());
                QVERIFY(looks.open(QIODevice::WriteOnly));
                looks.write(state.looks);
                looks.close();
                QVERIFY(fixture.OpenOn(fixture.LooksPath()));
            } else {
                QVERIFY(fixture.Open());
            }
            if (state.code)
                fixture.LoadCode(state.code);
            fixture.ShowOperation(state.operation);
            if (state.focusFirstTile)
                fixture.Control("lookTile1")->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            states[state.name] = QJsonObject{{"code", state.code ? state.code : ""},
                                             {"operation", state.operation},
                                             {"focusFirstTile", state.focusFirstTile},
                                             {"looks", state.looks ? state.looks : ""},
                                             {"controls", ShownControls(fixture.window.get())}};
        }
        QVERIFY(QDir().mkpath(folder));
        const QString language = shared_ui::languageCode(shared_ui::currentLanguage());
        QFile file(QDir(folder).filePath("boxes-" + language + ".json"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(states).toJson());
    }
};

ZENTIK_WINDOW_TEST_MAIN(DesignedBoxesTest)
#include "designed_boxes_test.moc"
