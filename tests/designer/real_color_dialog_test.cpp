// The designer with the platform's own colour dialog, which takes the focus while it is open and
// keeps custom colours in Qt's shared settings.
#include "designer/controls/spin_edit.h"
#include "designer/controls/swatch.h"
#include "designer/designer_window.h"
#include "shared_ui/qt_settings_guard.h"
#include "support/qt_test_main.h"
#include "support/real_color_dialog.h"
#include "support/widget_driver.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

using testing_support::AcceptNextColorDialog;
using testing_support::AnswerNextColorDialog;
using testing_support::CancelNextColorDialog;
using testing_support::Find;
using testing_support::PickItem;
using testing_support::SelectAllAndType;

class RealColorDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_cache;
    std::unique_ptr<designer::DesignerWindow> m_window;

    template <typename Widget = QWidget> Widget* Control(const char* name) {
        return Find<Widget>(m_window.get(), name);
    }
    QLineEdit* NumberText() {
        return Control<designer::SpinEdit>("symbolNumberEdit")->findChild<QLineEdit*>();
    }
    QString Code() { return Control<QLineEdit>("codeEdit")->text(); }
    // Clicks the swatch and waits until the dialog it opens has been answered and is gone.
    void ClickSymbolSwatch() {
        QTest::mouseClick(Control("symbolSwatch"), Qt::LeftButton);
        // Answered, and gone: the dialog writes Qt's settings as it is destroyed, and only then does the
        // guard put them back.
        const auto dialogGone = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return !QApplication::activeModalWidget() &&
                   std::none_of(windows.begin(), windows.end(),
                                [](QWidget* window) { return qobject_cast<QColorDialog*>(window); });
        };
        if (!QTest::qWaitFor(dialogGone))
            qWarning("the colour dialog was not answered");
    }

    // The nickname, then "Операция с символом" with the number typed and the focus left in its field.
    void TypeNameAndNumber(const QString& name, const QString& number) {
        SelectAllAndType(Control<QLineEdit>("nameEdit"), name);
        PickItem(Control<QComboBox>("operationBox"), 3);
        SelectAllAndType(NumberText(), number);
        QCOMPARE(QApplication::focusWidget(), Control("symbolNumberEdit"));
    }

private slots:
    void initTestCase() {
        // Whatever Qt would save goes nowhere near the user's own settings. Caches (fontconfig writes
        // one where the system's is stale) go elsewhere, so that the home shows settings alone.
        QVERIFY(m_home.isValid() && m_cache.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }
    void init() {
        m_window = std::make_unique<designer::DesignerWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(testing_support::Activate(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void theDialogLeavesTheTypedNumberAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("coloredSlot"); // 0: none
        QTest::addColumn<QString>("code");
        QTest::newRow("above the length: that hidden slot") << "ab"
                                                            << "5" << 5 << "ab";
        QTest::newRow("above 45: no slot") << "abc"
                                           << "99" << 0 << "abc";
        QTest::newRow("zero: no slot") << "abc"
                                       << "0" << 0 << "abc";
        QTest::newRow("inside: that symbol") << "abc"
                                             << "2" << 2 << "a$F00b$gc";
    }
    void theDialogLeavesTheTypedNumberAsItIs() {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(int, coloredSlot);
        QFETCH(QString, code);
        TypeNameAndNumber(name, number);
        AcceptNextColorDialog(Qt::red);
        ClickSymbolSwatch();
        QCOMPARE(NumberText()->text(), number);
        QCOMPARE(Code(), code);
        QCOMPARE(Control<QLabel>("colorCodeLabel")->text(), QString("$F00"));
        QCOMPARE(Control<designer::Swatch>("symbolSwatch")->color(), model::MakeColor(255, 0, 0));
        for (int slot = 1; slot <= model::MaxSymbols; ++slot)
            QCOMPARE(m_window->design().ColorOf(slot),
                     slot == coloredSlot ? model::MakeColor(255, 0, 0) : model::DefaultSymbolColor);
    }

    void aCancelledDialogChangesNothing() {
        TypeNameAndNumber("abc", "99");
        const QPoint frame = Control("selectionFrame")->pos();
        const model::NickSnapshot before = m_window->design().Snapshot();
        CancelNextColorDialog();
        ClickSymbolSwatch();
        QCOMPARE(NumberText()->text(), QString("99"));
        QCOMPARE(Control("selectionFrame")->pos(), frame);
        QCOMPARE(Control<QLabel>("colorCodeLabel")->text(), QString("?"));
        QVERIFY(m_window->design().Snapshot() == before);
    }

    void customColorsAreKeptOnlyWhenAcceptedAndNeverSaved() {
        PickItem(Control<QComboBox>("operationBox"), 3);
        QList<QColor> seen;
        const auto addCustomAndAnswer = [&seen](const QColor& added, bool accept) {
            AnswerNextColorDialog([&seen, added, accept](QColorDialog& dialog) {
                seen = {QColorDialog::customColor(0), QColorDialog::customColor(1),
                        QColorDialog::customColor(2)};
                QColorDialog::setCustomColor(2, added); // as the dialog's "Add to Custom Colors" does
                accept ? dialog.accept() : dialog.reject();
            });
        };
        addCustomAndAnswer(Qt::green, false);
        ClickSymbolSwatch();
        QCOMPARE(seen, (QList<QColor>{QColor(252, 195, 35), QColor(255, 170, 221), Qt::white}));
        addCustomAndAnswer(Qt::blue, true);
        ClickSymbolSwatch();
        QCOMPARE(seen[2], QColor(Qt::white)); // the cancelled dialog's green is gone
        addCustomAndAnswer(Qt::green, false);
        ClickSymbolSwatch();
        QCOMPARE(seen[2], QColor(Qt::blue)); // the accepted dialog's blue stays
        QCOMPARE(QDir(m_home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

#ifdef Q_OS_WIN
    // There Qt's shared settings are the registry, where the dialog writes its 16 custom colours when it
    // closes: what another Qt program keeps there is put back as it was, and nothing is added.
    void theRegistryKeepsAnotherProgramsCustomColors() {
        QSettings shared(QSettings::UserScope, "QtProject");
        shared.remove("Qt/customColors");
        shared.setValue("Qt/customColors/0", 0xff0000ffu);
        shared.setValue("Qt/customColors/1", 0xffff0000u);
        shared.sync();
        const auto customColors = [&shared] {
            shared.sync();
            QStringList values;
            shared.beginGroup("Qt/customColors");
            for (const QString& key : shared.childKeys())
                values << key + "=" + shared.value(key).toString();
            shared.endGroup();
            return values;
        };
        const QStringList before = customColors();
        QCOMPARE(before.size(), 2);
        PickItem(Control<QComboBox>("operationBox"), 3);
        AcceptNextColorDialog(Qt::red);
        ClickSymbolSwatch();
        CancelNextColorDialog();
        ClickSymbolSwatch();
        QCOMPARE(customColors(), before);
        shared.remove("Qt/customColors");
    }

    // The file dialog keeps its last folder there too: while a guard lives it may write, and afterwards
    // the group is as it was.
    void theGuardPutsTheFileDialogsGroupBack() {
        QSettings shared(QSettings::UserScope, "QtProject");
        shared.remove("FileDialog");
        shared.setValue("FileDialog/lastVisited", "file:///C:/another/program");
        shared.sync();
        {
            const shared_ui::QtSettingsGuard guard;
            QSettings dialog(QSettings::UserScope, "QtProject");
            dialog.setValue("FileDialog/lastVisited", "file:///C:/zentik");
            dialog.setValue("FileDialog/viewMode", "Detail");
        }
        shared.sync();
        QCOMPARE(shared.value("FileDialog/lastVisited").toString(), QString("file:///C:/another/program"));
        QVERIFY(!shared.contains("FileDialog/viewMode"));
        shared.remove("FileDialog");
    }
#endif
};

ZENTIK_WINDOW_TEST_MAIN(RealColorDialogTest)
#include "real_color_dialog_test.moc"
