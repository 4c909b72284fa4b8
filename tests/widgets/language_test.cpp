// Both windows in the language ZENTIK_TEST_LANGUAGE names ("ru" or "en"): their captions speak it, the
// codes they write do not change, and no caption is cut off by its control.
#include "designer/form1.h"
#include "picker/form1.h"
#include "support/qt_test_main.h"
#include "support/widget_driver.h"
#include "widgets/translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QStyleOptionComboBox>

using testing_support::Find;

namespace {

// Reads the language actually in force, not the environment variable, so expected captions follow
// what was installed. Any language but English takes the Russian branch of the comparisons below.
bool English() {
    return widgets::CurrentLanguage() == widgets::Language::English;
}

// Every caption of the window that does not fit its control, as "name: text".
QStringList CutCaptions(QWidget* window) {
    QStringList cut;
    // The search is recursive and returns hidden children too, so captions on panels that are not
    // showing are measured as well.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QFontMetrics metrics = control->fontMetrics();
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            QStyleOptionComboBox option;
            // initFrom copies only general widget state such as the rectangle and font. Whether
            // the box is editable has to be set by hand, since the style may place the text field
            // differently for it.
            option.initFrom(box);
            option.editable = box->isEditable();
            const int room =
                box->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                    .width();
            // Each item is measured, not just the current one, with 4 pixels to spare: a text 100
            // pixels wide is reported when the room is 103 and passes at 104.
            for (int k = 0; k < box->count(); ++k)
                if (metrics.horizontalAdvance(box->itemText(k)) + 4 > room)
                    cut << box->objectName() + ": " + box->itemText(k) +
                               QString(" (%1 > %2)")
                                   .arg(metrics.horizontalAdvance(box->itemText(k)) + 4)
                                   .arg(room);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            // QCheckBox is itself a QAbstractButton, so this branch must come before the button
            // one. Its size hint also counts the check mark and the gap beside it.
            if (check->sizeHint().width() > check->width())
                cut << check->objectName() + ": " + check->text() +
                           QString(" (%1 > %2)").arg(check->sizeHint().width()).arg(check->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (metrics.horizontalAdvance(button->text()) + 8 > button->width())
                cut << button->objectName() + ": " + button->text();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            // The text is measured as a single line, and one exactly as wide as its label passes.
            if (!label->text().isEmpty() && metrics.horizontalAdvance(label->text()) > label->width())
                cut << label->objectName() + ": " + label->text();
        }
    }
    return cut;
}

} // namespace

// Qt Test runs initTestCase first, so the translations are in place before a form is built. Each
// test builds its own forms and leaves no edits to the next.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString language = qEnvironmentVariable("ZENTIK_TEST_LANGUAGE", "ru");
        for (const char* program : {"zentik2", "zentik"})
            widgets::InstallTranslations(program, widgets::LanguageFor({language}));
        // Without this check, a failed switch to English would go unnoticed, as the tests would
        // then expect Russian and find it.
        QCOMPARE(English(), language == "en");
    }

    void theDesignerSpeaksTheLanguageAndWritesTheSameCode() {
        designer::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(Find<QLabel>(&form, "Label91")->text(), English() ? "Variant:" : "Вариант:");
        QCOMPARE(Find<QComboBox>(&form, "ChoiceOperation")->itemText(1),
                 English() ? "Solid fill" : "Заливка цветом");
        // The start nickname checked below has 11 characters, its space included.
        QCOMPARE(Find<QLabel>(&form, "LabelLimited")->text(),
                 English() ? "Character limit (11/45)" : "Лимит знаков (11/45)");
        // The nickname and its code are no captions.
        QCOMPARE(Find<QLineEdit>(&form, "TntEditName")->text(), QString("Ввȩдитȩ ηик"));
        // A lone "$" begins a code, so the typed dollar sign is written doubled: three symbols
        // become four characters.
        testing_support::SelectAllAndType(Find<QLineEdit>(&form, "TntEditName"), "ab$");
        QCOMPARE(Find<QLineEdit>(&form, "TntEditCode")->text(), QString("ab$$"));
    }

    void thePickerSpeaksTheLanguage() {
        picker::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(Find<QLabel>(&form, "Label1")->text(),
                 English() ? "More ZT functions >>" : "Дополнительные функции ZT >>");
        QCOMPARE(Find<QLineEdit>(&form, "Edit1")->text(), English() ? "code" : "код");
        // The code card is drawn in the same language: its first line reads "$i: italic" or "$i: курсив",
        // and the two pictures differ where that line stands.
        const QImage card = Find<QLabel>(&form, "Image1")->pixmap().toImage();
        const QImage russian = widgets::DensityPicture("picker_background").toImage();
        // Equality is required in Russian and a difference in English, so a card left untranslated
        // fails too.
        QCOMPARE(card == russian, !English());
    }

    void noCaptionIsCutOff() {
        designer::TForm1 designer;
        picker::TForm1 picker;
        for (int item = 0; item < 6; ++item) // every panel, whatever its visibility
            Find<QComboBox>(&designer, "ChoiceOperation")->setCurrentIndex(item);
        QCOMPARE(CutCaptions(&designer), QStringList());
        QCOMPARE(CutCaptions(&picker), QStringList());
    }
};

ZENTIK_WINDOW_TEST_MAIN(LanguageTest)
#include "language_test.moc"
