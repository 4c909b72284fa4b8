// Both windows in the language ZENTIK_TEST_LANGUAGE names ("ru", "en", "de", "pt_BR", …): their captions
// speak it, the codes they write do not change, and no caption is cut off by its control.
#include "designer/designer_window.h"
#include "designer/look_name_dialog.h"
#include "designer/looks_transfer.h"
#include "designer/panels/special_symbols_panel.h"
#include "model/look_text.h"
#include "model/looks.h"
#include "picker/picker_window.h"
#include "shared_ui/pictures.h"
#include "shared_ui/translations.h"
#include "support/qt_test_main.h"
#include "support/widget_driver.h"

#include "model/code_loader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMap>
#include <QMenu>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <bitset>
#include <functional>

using testing_support::Find;

namespace {

// The language is one setting for the whole program, so a single run tests one language. Tests
// with literal texts ask this and Russian() which of the two to expect, and leave out or translate
// the rest.
bool English() {
    return shared_ui::currentLanguage() == shared_ui::Language::English;
}

bool Russian() {
    return shared_ui::currentLanguage() == shared_ui::Language::Russian;
}

// A few captions of each language, as its translations give them.
struct Captions {
    // Compared with shared_ui::languageCode(), so it must be spelt the same way, underscore
    // included: "pt_BR", not "pt-BR".
    const char* language;
    const char* variant;   // the fill panel's "Variant:"
    const char* solidFill; // the operation list's second item
    // The number depends on the start nickname as well as on the language: the Russian one has 11
    // characters, the English one, which the other languages share, has 12.
    const char* counter;   // for the start nickname
    const char* cardLink;
    // What the picker's code field holds when its window opens.
    const char* pickerCode;
};

// Looks the current language up by its code and returns a reference into a static table, which
// stays valid for the whole run. A language added to the program needs a row here before its run
// can pass.
const Captions& CaptionsOfTheLanguage() {
    static const Captions captions[] = {
        {"en", "Variant:", "Solid fill", "Character limit (12/45)", "More ZT functions >>", "code"},
        {"ru", "Вариант:", "Заливка цветом", "Лимит знаков (11/45)", "Дополнительные функции ZT >>", "код"},
        {"uk", "Варіант:", "Заливка кольором", "Ліміт знаків (12/45)", "Додаткові функції ZT >>", "код"},
        {"de", "Variante:", "Einfarbig füllen", "Zeichenlimit (12/45)", "Weitere ZT-Funktionen >>", "Code"},
        {"fr", "Variante :", "Remplissage uni", "Limite de caractères (12/45)", "Plus de fonctions ZT >>",
         "code"},
        {"pl", "Wariant:", "Wypełnienie kolorem", "Limit znaków (12/45)", "Więcej funkcji ZT >>", "kod"},
        {"cs", "Varianta:", "Výplň barvou", "Limit znaků (12/45)", "Další funkce ZT >>", "kód"},
        {"es", "Variante:", "Relleno de color", "Límite de caracteres (12/45)", "Más funciones ZT >>",
         "código"},
        {"pt_BR", "Variante:", "Cor sólida", "Limite de caracteres (12/45)", "Mais funções ZT >>", "código"},
    };
    const QString code = shared_ui::languageCode(shared_ui::currentLanguage());
    for (const Captions& language : captions)
        if (code == language.language)
            return language;
    // qFatal ends the program, so a language with no row stops the run here and no return is
    // needed after it.
    qFatal("no captions for %s", qPrintable(code));
}

// Every caption of the window that does not fit its control, as "name: text".
QStringList CutCaptions(QWidget* window) {
    // Measures each child at any depth, hidden ones too, since findChildren does not ask about
    // visibility. The order of the casts matters: QCheckBox and QToolButton are both
    // QAbstractButtons, so they have to be tried before the plain button or its rule would be used
    // for them.
    QStringList cut;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QFontMetrics metrics = control->fontMetrics();
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            // The option is filled by hand so that the style can tell how wide the text's part of
            // the box is, without the arrow. An editable box may be laid out differently, hence
            // the flag.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            const int room =
                box->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                    .width();
            // All items are measured, not just the current one, as any of them may be picked
            // later. The 4 px are a margin: a text of 97 px needs 101 and is reported where the
            // room is 100.
            for (int k = 0; k < box->count(); ++k)
                if (metrics.horizontalAdvance(box->itemText(k)) + 4 > room)
                    cut << box->objectName() + ": " + box->itemText(k) +
                               QString(" (%1 > %2)")
                                   .arg(metrics.horizontalAdvance(box->itemText(k)) + 4)
                                   .arg(room);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            // The size hint takes in the tick box and the gap after it, which the width of the
            // text alone would miss.
            if (check->sizeHint().width() > check->width())
                cut << check->objectName() + ": " + check->text() +
                           QString(" (%1 > %2)").arg(check->sizeHint().width()).arg(check->width());
        } else if (auto* tool = qobject_cast<QToolButton*>(control);
                   tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            continue; // its text is no caption: only the icon shows
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // Leaves 8 px for the button's edges: a text of 60 px needs a button at least 68 px
            // wide.
            if (metrics.horizontalAdvance(button->text()) + 8 > button->width())
                cut << button->objectName() + ": " + button->text();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            // A label that wraps is cut when its text, broken at the label's width, needs more
            // height than it has; one that does not wrap is cut when its single line is too wide.
            const bool cutOff = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                                  : metrics.horizontalAdvance(label->text()) > label->width();
            // A label of the window that sized itself to its text is cut where it runs out of it.
            const bool outside =
                label->parentWidget() == window && !window->rect().contains(label->geometry());
            // A label without text, such as one that holds a picture, has no caption to cut.
            if (!label->text().isEmpty() && (cutOff || outside))
                cut << label->objectName() + ": " + label->text();
        }
    }
    return cut;
}

// A code whose load makes exactly the changes of the mask (bits of model::LoadChange, in their order).
QString CodeWithChanges(unsigned mask) {
    // The piece for each bit is built so as to cause that change and no other, whichever pieces
    // stand beside it; everyLoadNoteReadsWhole checks this against the loader for each mask. Mask
    // 0 would give just "a".
    const auto has = [mask](model::LoadChange change) { return (mask & static_cast<unsigned>(change)) != 0; };
    QString code;
    if (has(model::LoadChange::LinkTarget))
        code += "$l[target]";
    // Comes after the closed link: put before it, this bracket would be followed by the "]" of
    // "$l[target]" and would no longer be unclosed.
    if (has(model::LoadChange::UnclosedLinkTarget))
        code += "$l[";
    // The letter is there for every mask, so the code has a first symbol, and the "$i" that may
    // follow comes after it.
    code += "a";
    if (has(model::LoadChange::StyleAfterFirstSymbol))
        code += "$i";
    // The "b" is lower case on purpose, to give the "$t" before it a letter to change.
    if (has(model::LoadChange::Capitals))
        code += "$tb";
    if (has(model::LoadChange::UnknownCode))
        code += "$q";
    // The "x" is no hexadecimal digit, so the colour breaks off after two digits of three.
    if (has(model::LoadChange::ShortColor))
        code += "$F0x";
    if (has(model::LoadChange::ControlCharacters))
        code += "\t";
    // With the "a" above this makes at least 46 characters, one more than the 45 the counter
    // allows.
    if (has(model::LoadChange::TooLong))
        code += QString(45, 'Y');
    if (has(model::LoadChange::ExtraLines))
        code += "\nz";
    return code;
}

// The accessible names that more than one control of the window bears.
QStringList RepeatedAccessibleNames(QWidget* window) {
    // Groups the object names by accessible name; a name with two or more controls is reported.
    // Controls with an empty accessible name fall into one group as well, so two of them are
    // reported together.
    QMap<QString, QStringList> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool control = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(widget);
        if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        // May be null for a widget without an accessible interface. Qt keeps and owns the
        // interface, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible)
            controls[accessible->text(QAccessible::Name)] << widget->objectName();
    }
    QStringList repeated;
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        if (it.value().size() > 1)
            repeated << it.key() + ": " + it.value().join(", ");
    return repeated;
}

} // namespace

// The language is set before the tests start and no test changes it, so covering all languages
// takes one run for each value of ZENTIK_TEST_LANGUAGE. Exact wording is compared mostly in
// English and Russian; for the rest, what matters is that the captions fit.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // If this fails, Qt Test skips the other tests, which would otherwise compare captions with
    // the wrong language's. The fallback "ru" has to match the language main() installs when the
    // variable is not set.
    void initTestCase() {
        // The test's main() installed the language.
        QCOMPARE(shared_ui::languageCode(shared_ui::currentLanguage()),
                 qEnvironmentVariable("ZENTIK_TEST_LANGUAGE", "ru"));
    }

    // The rows fix the rules of the choice: the user's order decides, languages the program lacks
    // are passed over, and English is the answer when none is left. Tags come with a hyphen or an
    // underscore, and with or without a region.
    void theFirstPreferredLanguageTheProgramSpeaksWins_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        QTest::newRow("uk, ru") << QStringList{"uk-UA", "uk", "ru-RU", "ru"} << "uk";
        QTest::newRow("ru") << QStringList{"ru"} << "ru";
        QTest::newRow("ru_RU") << QStringList{"ru_RU"} << "ru";
        QTest::newRow("de, en") << QStringList{"de-DE", "en-US", "ru"} << "de";
        QTest::newRow("de-AT") << QStringList{"de-AT"} << "de";
        QTest::newRow("en, ru") << QStringList{"en", "ru"} << "en";
        // The region does not have to match: Portuguese of Portugal gets the Brazilian
        // translation, as "de-AT" gets "de".
        QTest::newRow("pt-PT") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("pt_BR") << QStringList{"pt_BR"} << "pt_BR";
        QTest::newRow("nl, de") << QStringList{"nl-NL", "nl", "de"} << "de";
        QTest::newRow("nl alone") << QStringList{"nl"} << "en";
        QTest::newRow("cs, fr, es, pl") << QStringList{"cs", "fr", "es", "pl"} << "cs";
        // The language part is compared whole; a comparison of the first letters would take Rusyn
        // for Russian.
        QTest::newRow("rue is not ru") << QStringList{"rue", "en"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
    }
    void theFirstPreferredLanguageTheProgramSpeaksWins() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);
        QCOMPARE(shared_ui::languageCode(shared_ui::languageFor(preferred)), language);
    }

    void theDesignerSpeaksTheLanguageAndWritesTheSameCode() {
        designer::DesignerWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Captions& captions = CaptionsOfTheLanguage();
        QCOMPARE(Find<QLabel>(&window, "segmentCountLabel")->text(), captions.variant);
        QCOMPARE(Find<QComboBox>(&window, "operationBox")->itemText(1), captions.solidFill);
        QCOMPARE(Find<QLabel>(&window, "counterLabel")->text(), captions.counter);
        // The Russian interface starts with a nickname of its own, every other with the English one; each
        // is its own code.
        const QString start = Russian() ? "Ввȩдитȩ ηик" : "Ȩηtȩr α ηick";
        QCOMPARE(Find<QLineEdit>(&window, "nameEdit")->text(), start);
        QCOMPARE(Find<QLineEdit>(&window, "codeEdit")->text(), start);
        // A "$" typed into the name is meant as a character, while in the code it begins a
        // formatting code, so it is written there twice.
        testing_support::SelectAllAndType(Find<QLineEdit>(&window, "nameEdit"), "ab$");
        QCOMPARE(Find<QLineEdit>(&window, "codeEdit")->text(), QString("ab$$"));
    }

    void thePickerSpeaksTheLanguage() {
        picker::PickerWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Captions& captions = CaptionsOfTheLanguage();
        QCOMPARE(Find<QLabel>(&window, "cardLink")->text(), captions.cardLink);
        QCOMPARE(Find<QLineEdit>(&window, "codeEdit")->text(), captions.pickerCode);
        // The code card is drawn in Russian for the Russian interface and in English for every other: its
        // first line reads "$i: курсив" or "$i: italic", and the two pictures differ where it stands.
        const QImage card = Find<QLabel>(&window, "card")->pixmap().toImage();
        const QImage russian = shared_ui::densityPicture("picker_background").toImage();
        // Compares two truths, so it tests both ways: the card must equal the Russian picture in
        // Russian and must differ from it in any other language.
        QCOMPARE(card == russian, Russian());
    }

    void everyLoadNoteReadsWhole() {
        designer::DesignerWindow window;
        auto* note = Find<QLabel>(&window, "noteLabel");
        // One bit above the nine changes, so the loop runs through masks 1 to 511, every
        // combination. A tenth change needs this number, the bitset below and CodeWithChanges
        // altered together.
        constexpr unsigned AllChanges = 1u << 9;
        for (unsigned mask = 1; mask < AllChanges; ++mask) {
            const QString code = CodeWithChanges(mask);
            // Makes sure first that the code causes exactly the changes wanted; otherwise the note
            // under test would be another one than the mask says.
            QCOMPARE(model::LoadNickCode(code.toStdU16String()).changes, mask);
            window.loadNickCode(code);
            // The window is never shown in this test, so isVisible() would be false throughout;
            // isVisibleTo() tells whether the note would show with its window.
            QVERIFY2(note->isVisibleTo(&window), qPrintable(code));
            QVERIFY2(CutCaptions(&window).isEmpty(), qPrintable(CutCaptions(&window).join("; ")));
            QVERIFY(note->geometry().bottom() < Find<QLineEdit>(&window, "codeEdit")->y());
            // One or two changes are always said in full; more may leave their count to the tooltip.
            if (std::bitset<9>(mask).count() <= 2)
                QCOMPARE(note->text(), note->toolTip());
        }
        // A style with no letter after it does not count as a nickname, so the note says that
        // there is none.
        window.loadNickCode("$i");
        if (English() || Russian())
            QCOMPARE(note->text(),
                     English() ? "No nickname code on the clipboard" : "В буфере обмена нет кода ника");
    }

    // What copying and saving say on the counter's line, the notes of the window's own, and the counter
    // once the sign is over: each reads whole.
    void signsAndNotesReadWhole() {
        designer::DesignerWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto trigger = [&window](const char* action) { Find<QAction>(&window, action)->trigger(); };
        auto* name = Find<QLineEdit>(&window, "nameEdit");
        auto* counter = Find<QLabel>(&window, "counterLabel");
        auto* note = Find<QLabel>(&window, "noteLabel");
        // Fills the name to its limit of 45, so the counter has its longest numbers and a further
        // symbol finds no room.
        testing_support::SelectAllAndType(name, QString(45, QChar(0x0429))); // the widest letter, Щ
        // Kept before the first sign takes the counter's place, to compare with once the last sign
        // is over.
        const QString caption = counter->text();
        QTemporaryDir folder;
        const QString longFolder = folder.filePath(QString(60, 'f'));
        QVERIFY(QDir().mkpath(longFolder));
        QString chosen;
        // Takes the place of the file dialog, which would wait for a user. It reads chosen by
        // reference at each call, so a step picks the file by setting it just before the save.
        window.setSaveFileChooser(
            [&chosen](QWidget*, const QString& suggested) { return chosen.isEmpty() ? suggested : chosen; });
        // The steps share one window and run in this order; after each, all captions are measured
        // while its sign or note still stands.
        const std::function<void()> steps[] = {
            [&] { trigger("copyCodeAction"); },
            [&] { trigger("copyPictureAction"); },
            [&] {
                chosen = longFolder + "/" + QString(45, QChar(0x0429)) + ".png";
                trigger("savePictureAction");
            },
            [&] {
                // The folder "missing" is never made, so the save fails and the note has a long
                // path to tell of.
                chosen = longFolder + "/missing/" + QString(45, 'W') + ".png";
                trigger("savePictureAction");
                QVERIFY(note->isVisible());
            },
            [&] {
                QApplication::clipboard()->setText("$F00Red");
                name->setFocus();
                name->selectAll();
                QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
                QVERIFY(note->isVisible());
                // Puts the 45 letters back after the paste: the next step needs a full name, and
                // the counter must end on the caption kept above.
                testing_support::SelectAllAndType(name, QString(45, QChar(0x0429)));
            },
            [&] {
                // Sends the panel's signal directly, as a click on a symbol would; with the name
                // full, the window answers with a note.
                emit Find<designer::SpecialSymbolsPanel>(&window, "specialSymbolsPanel")->symbolChosen("x");
                QVERIFY(note->isVisible());
            },
        };
        for (const auto& step : steps) {
            step();
            QVERIFY2(CutCaptions(&window).isEmpty(), qPrintable(CutCaptions(&window).join("; ")));
        }
        trigger("copyCodeAction");
        QVERIFY(counter->text() != caption);
        // The sign goes by itself after a while, so the test waits for the counter, at most 3
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(counter->text(), caption, 3000);
        QVERIFY2(CutCaptions(&window).isEmpty(), qPrintable(CutCaptions(&window).join("; ")));
    }

    // The line on letters too dark for the panel, beside Brighten and with Fit in 45 there too, in each
    // form of its count, and what the two buttons say they did: each reads whole.
    void theLineOnDarkLettersAndItsSignsReadWhole() {
        designer::DesignerWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* readability = Find<QLabel>(&window, "readabilityLabel");
        const QChar widest(0x0429); // Щ
        // The numbers call up the different plural forms of the languages: in Russian 1, 2 and 5
        // each take their own, and 22 goes with 2. The code is 4 + 4 + 44 = 52 characters long
        // each time, over 45, which brings the fit button.
        for (const int dark : {44, 22, 2, 1, 5}) {
            window.loadNickCode("$00F" + QString(dark, widest) + "$F00" + QString(44 - dark, 'W'));
            QVERIFY(readability->isVisible() && Find<QWidget>(&window, "fitButton")->isVisible());
            QVERIFY2(CutCaptions(&window).isEmpty(), qPrintable(CutCaptions(&window).join("; ")));
        }
        for (const char* action : {"brightenAction", "fitAction"}) {
            // Loaded anew for each action, since the one before has changed the code. With 4 + 44
            // = 48 characters, all letters dark, both actions have something to do.
            window.loadNickCode("$00F" + QString(44, widest));
            Find<QAction>(&window, action)->trigger();
            QVERIFY2(CutCaptions(&window).isEmpty(), qPrintable(CutCaptions(&window).join("; ")));
        }
    }

    void accessibleNamesAndTooltipsSpeakTheLanguageAndTellControlsApart() {
        designer::DesignerWindow designer;
        picker::PickerWindow picker;
        QCOMPARE(RepeatedAccessibleNames(&designer), QStringList());
        QCOMPARE(RepeatedAccessibleNames(&picker), QStringList());
        QCOMPARE(testing_support::ControlsWithoutAccessibleName(&designer), QStringList());
        // The texts below are written out in English and Russian alone.
        if (!English() && !Russian())
            return; // the captions of the other languages are checked above
        QCOMPARE(Find<QWidget>(&designer, "segmentSwatch2")->accessibleName(),
                 English() ? "Colour of segment 2" : "Цвет сегмента 2");
        QCOMPARE(Find<QWidget>(&designer, "codeEdit")->toolTip(),
                 English() ? "Nickname code for the game" : "Код ника для игры");
        QCOMPARE(Find<QCheckBox>(&designer, "boldBox")->toolTip(),
                 English() ? "Bold: writes $w" : "Жирный: пишет $w");
        QCOMPARE(Find<QWidget>(&picker, "codeEdit")->accessibleName(),
                 English() ? "Colour code" : "Код цвета");
        auto* rainbow = Find<QWidget>(&designer, "lookTile1");
        QCOMPARE(rainbow->accessibleName(), English() ? "Rainbow" : "Радуга");
        // The tooltip opens with the look's name and goes on after a colon, so the two must be
        // translated alike.
        QVERIFY(rainbow->toolTip().startsWith(rainbow->accessibleName() + ": "));
    }

    // The look editor's line, with its widest count: the label, the drop-down and the count side by side
    // inside the panel, none over another.
    void theLookEditorsLineReadsWhole() {
        designer::DesignerWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing_support::PickItem(Find<QComboBox>(&window, "operationBox"), 7);
        auto* bar = Find<QWidget>(&window, "lookBar");
        // Each Return on the bar adds a stop: the 2 it starts with and these 8 make the 10
        // expected below, a count of two digits.
        for (int stop = 0; stop < 8; ++stop) // each where there is most room
            QTest::keyClick(bar, Qt::Key_Return);
        QCOMPARE(Find<QLabel>(&window, "lookStopCountLabel")->text(),
                 QCoreApplication::translate("designer::LookEditorPanel", "Stops: %1").arg(10));
        QStringList line;
        // The right edge of the control before. QRect::right() is the last pixel inside, so after
        // a control at 10..59 the next may start at 60 but not at 59.
        int right = 0;
        for (const char* name : {"blendLabel", "blendBox", "lookStopCountLabel", "saveLookButton"}) {
            const QRect box = Find<QWidget>(&window, name)->geometry();
            line << QString("%1 %2..%3").arg(name).arg(box.left()).arg(box.right());
            QVERIFY2(box.left() > right, qPrintable(line.join("; ")));
            right = box.right();
        }
        QVERIFY2(right < Find<QWidget>(&window, "lookEditorPanel")->width(), qPrintable(line.join("; ")));
        QVERIFY2(CutCaptions(&window).isEmpty(), qPrintable(CutCaptions(&window).join("; ")));
    }

    // What the note says of my looks, with the link it offers, and the dialog that asks for a look's name:
    // each reads whole, the widest name of all in the note.
    void myLooksNotesAndTheNameDialogReadWhole() {
        // Declared before the window, so the folder with the looks file is removed after the
        // window is gone.
        QTemporaryDir folder;
        designer::DesignerWindow window(nullptr, folder.filePath("looks.json"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* note = Find<QLabel>(&window, "noteLabel");
        const QString widest(40, QChar(0x0429)); // Щ
        // Answers at once with the widest name instead of opening the dialog, so a click on the
        // save button saves the look without waiting.
        window.setLookNameAsker([&widest](QWidget*, designer::LookNameDialog::Purpose, const QString&,
                                          std::function<void(const QString&)> named) { named(widest); });
        QString chosen;
        window.setLooksFileChooser(
            [&chosen](QWidget*, designer::LooksTransfer::Choice, const QString&) { return chosen; });
        // Checks the note as it stands after the step before. The offer is the untranslated text
        // of the link the note must end with; null leaves the ending unchecked.
        const auto noteReadsWhole = [&](const char* offer) {
            QVERIFY(note->isVisible());
            QVERIFY2(CutCaptions(&window).isEmpty(), qPrintable(CutCaptions(&window).join("; ")));
            QVERIFY(note->geometry().bottom() < Find<QLineEdit>(&window, "codeEdit")->y());
            if (offer)
                QVERIFY2(
                    note->text().endsWith(
                        QCoreApplication::translate("designer::LooksPanel", offer).toHtmlEscaped() + "</a>"),
                    qPrintable(note->text()));
        };
        testing_support::PickItem(Find<QComboBox>(&window, "operationBox"), 7);
        QTest::mouseClick(Find<QWidget>(&window, "saveLookButton"), Qt::LeftButton);
        auto* tile = Find<QWidget>(&window, "lookTile11");
        QVERIFY(testing_support::UseContextMenu(tile, [](QMenu* menu) {
            // The entry is found by its place, counted from 0 with separators included, so a
            // change to the tile's menu can move it.
            menu->actions().at(4)->trigger(); // Delete
        }));
        noteReadsWhole("Bring back");
        // A copy of a built-in look under the widest name, turned into a link: loading it makes
        // the window offer to save the look.
        model::LookDesign linked = model::Looks()[0].design;
        linked.name = widest.toStdU16String();
        window.loadNickCode("https://example.org/designer.html#" +
                            QString::fromStdString(model::LookLinkFragment(linked)));
        noteReadsWhole("Save to my looks");
        window.loadNickCode("https://example.org/designer.html#look=2.none");
        noteReadsWhole(nullptr);
        // Every way an import or an export fails, through the looks panel's menu.
        const QByteArray files[] = {QByteArray(1024 * 1024 + 1, ' '), "{}", R"({"format": 9, "looks": []})",
                                    R"({"format": 1, "looks": [{"id": "x"}]})",
                                    R"({"format": 1, "looks": []})"};
        // In turn: one byte more than 1 MiB, an object without a format, a format of 9, a look
        // with nothing but an id, and an empty list of looks.
        for (const QByteArray& bytes : files) {
            chosen = folder.filePath("import.json");
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            // Closed before the import, so that all bytes are on disk when the window reads the
            // file.
            file.close();
            Find<QAction>(&window, "importLooksAction")->trigger();
            noteReadsWhole(nullptr);
        }
        testing_support::PickItem(Find<QComboBox>(&window, "operationBox"), 7);
        // The look saved earlier was deleted, so another is saved to give the export something to
        // write.
        QTest::mouseClick(Find<QWidget>(&window, "saveLookButton"), Qt::LeftButton);
        chosen = folder.filePath(QString(60, 'f') + "/missing/my-looks.json"); // a long folder
        Find<QAction>(&window, "exportLooksAction")->trigger();
        noteReadsWhole(nullptr);

        for (const auto purpose :
             {designer::LookNameDialog::Purpose::Save, designer::LookNameDialog::Purpose::Rename}) {
            designer::LookNameDialog dialog(purpose, widest, &window);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QVERIFY2(CutCaptions(&dialog).isEmpty(), qPrintable(CutCaptions(&dialog).join("; ")));
            // A long name may widen the dialog, but not beyond the screen.
            QVERIFY(dialog.width() <= dialog.screen()->availableGeometry().width());
        }
    }

    void noCaptionIsCutOff() {
        designer::DesignerWindow designer;
        picker::PickerWindow picker;
        auto* operations = Find<QComboBox>(&designer, "operationBox");
        // Choosing each operation once gives its panel the chance to be set up; the single check
        // afterwards covers them all, because CutCaptions looks at hidden controls too.
        for (int item = 0; item < operations->count(); ++item) // every panel, whatever its visibility
            operations->setCurrentIndex(item);
        QCOMPARE(CutCaptions(&designer), QStringList());
        QCOMPARE(CutCaptions(&picker), QStringList());
    }
};

ZENTIK_WINDOW_TEST_MAIN(LanguageTest)
#include "language_test.moc"
