// The text fields' menu: without a window's history it offers the field's own undo and redo, and it
// offers Paste only where it is given a way to paste.
#include "shared_ui/field_menu.h"
#include "support/qt_test_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace {

// The entry whose text begins with Qt's text for it ("&Undo" and the like, before its keys).
QAction* entry(QMenu* menu, const char* qtText) {
    const QString text = QCoreApplication::translate("QLineEdit", qtText);
    for (QAction* action : menu->actions()) {
        if (action->text().section('\t', 0, 0) == text)
            return action;
    }
    return nullptr;
}

} // namespace

class FieldMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QLineEdit> m_field;

private slots:
    void init() {
        m_field = std::make_unique<QLineEdit>();
        m_field->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_field.get()));
        QApplication::clipboard()->setText("pasted");
    }
    void cleanup() { m_field.reset(); }

    void withoutAHistoryTheFieldsOwnUndoesAndRedoes() {
        QTest::keyClicks(m_field.get(), "ab");
        std::unique_ptr<QMenu> menu(shared_ui::createFieldMenu(m_field.get(), {}, {}));
        QAction* undo = entry(menu.get(), "&Undo");
        QVERIFY(undo && undo->isEnabled());
        QVERIFY(!entry(menu.get(), "&Redo")->isEnabled());
        undo->trigger();
        QCOMPARE(m_field->text(), QString());
        menu.reset(shared_ui::createFieldMenu(m_field.get(), {}, {}));
        entry(menu.get(), "&Redo")->trigger();
        QCOMPARE(m_field->text(), QString("ab"));
    }

    void aWindowsHistoryTakesThePlaceOfTheFields() {
        QAction windowUndo("Window undo");
        std::unique_ptr<QMenu> menu(shared_ui::createFieldMenu(m_field.get(), {&windowUndo}, {}));
        QVERIFY(menu->actions().contains(&windowUndo));
        QVERIFY(!entry(menu.get(), "&Undo"));
    }

    void pasteIsOfferedOnlyWithAWayToPaste() {
        std::unique_ptr<QMenu> menu(shared_ui::createFieldMenu(m_field.get(), {}, {}));
        QVERIFY(!entry(menu.get(), "&Paste"));
        QVERIFY(entry(menu.get(), "&Copy"));
        bool pasted = false;
        menu.reset(shared_ui::createFieldMenu(m_field.get(), {}, {}, [&pasted] { pasted = true; }));
        entry(menu.get(), "&Paste")->trigger();
        QVERIFY(pasted);
    }
};

ZENTIK_WINDOW_TEST_MAIN(FieldMenuTest)
#include "field_menu_test.moc"
