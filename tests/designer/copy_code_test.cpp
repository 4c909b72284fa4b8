// Copying the code in one click: the code field's button and Ctrl+Shift+C put the whole code on the
// clipboard and say so on the counter's line for a moment; an empty code copies nothing.
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include "designer/preview_view.h"

#include <QClipboard>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>

using model::MakeColor;

class CopyCodeTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    QToolButton* Button() { return d.Control<QToolButton>("copyCodeButton"); }

private slots:
    void init() { QVERIFY(d.Open()); }
    void cleanup() { d.Close(); }

    void theClipboardHoldsTheCodeExactly_data() {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("dollars, by the button") << "a$b" << false;
        QTest::newRow("a pair, by the keys") << QString::fromUtf16(u"x\U0001F600y") << true;
        QTest::newRow("45 characters") << QString(41, 'z') << false;
    }
    void theClipboardHoldsTheCodeExactly() {
        QFETCH(QString, nickname);
        QFETCH(bool, byKeys);
        d.SetName(nickname);
        d.ShowOperation(1);
        d.colors.Accept(MakeColor(255, 0, 0));
        d.ClickSwatch(1);
        QApplication::clipboard()->setText("before");
        if (byKeys)
            QTest::keyClick(d.Name(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), d.Code());
        QVERIFY(d.Code().startsWith("$F00"));
        QCOMPARE(d.Counter(), QString("Скопировано"));
        QTRY_COMPARE_WITH_TIMEOUT(d.Counter(), QString("Лимит знаков (%1/45)").arg(d.Code().size()), 3000);
    }

    void anEmptyCodeCopiesAndSaysNothing() {
        d.SetName("");
        QApplication::clipboard()->setText("kept");
        QTest::keyClick(d.Name(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
        QCOMPARE(d.Counter(), QString("Лимит знаков (0/45)"));
    }

    void copyPictureIsThePanelAsThePreviewShowsIt() {
        const QChar block(0x2588); // a full block: its middle is the glyph's colour
        d.form->loadNickCode(QString("$F00") + block + "$0F0" + block + "$00F" + block);
        QTest::keyClick(d.Name(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage picture = QApplication::clipboard()->image();
        const QRect panel = designer::PreviewView::PanelArea;
        QCOMPARE(picture.size(), panel.size() * d.form->devicePixelRatio());
        const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
        for (std::size_t k = 0; k < 3; ++k) {
            const model::LabelRecord& label = d.model().DisplayLabels[k];
            const QPoint middle(label.left + label.width / 2 - panel.left(), label.top + 12 - panel.top());
            QCOMPARE(picture.pixelColor(middle * d.form->devicePixelRatio()), colours[k]);
        }
    }

    void savePictureWritesThePanelWhereTheUserSays() {
        QTemporaryDir folder;
        QString suggested;
        d.form->setSaveFileChooser([&](QWidget*, const QString& path) {
            suggested = path;
            return folder.filePath("saved.png");
        });
        const QChar block(0x2588);
        d.form->loadNickCode(QString("$F00a/b") + block);
        QTest::keyClick(d.Name(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(suggested.endsWith("/a_b" + QString(block) + ".png"));
        const QImage saved(folder.filePath("saved.png"));
        QCOMPARE(saved.size(), designer::PreviewView::PanelArea.size() * d.form->devicePixelRatio());
        const model::LabelRecord& label = d.model().DisplayLabels[3];
        const QPoint middle =
            QPoint(label.left + label.width / 2, label.top + 12) - designer::PreviewView::PanelArea.topLeft();
        QCOMPARE(saved.pixelColor(middle * d.form->devicePixelRatio()), QColor(255, 0, 0));
    }

    void aFolderThatCannotBeWrittenIsSaidAndChangesNothing() {
        d.form->setSaveFileChooser(
            [](QWidget*, const QString&) { return QString("/no-such-folder-here/x.png"); });
        d.SetName("abc");
        const QString code = d.Code();
        const int steps = d.form->history().count();
        QTest::keyClick(d.Name(), Qt::Key_S, Qt::ControlModifier);
        auto* note = d.Control<QLabel>("loadNoteLabel");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains("no-such-folder-here"));
        QCOMPARE(d.Name()->text(), QString("abc"));
        QCOMPARE(d.Code(), code);
        QCOMPARE(d.form->history().count(), steps);
        QVERIFY(!QFileInfo::exists("/no-such-folder-here"));
    }

    void tabReachesTheButtonAndItsTooltipNamesTheKeys() {
        QVERIFY(Button()->focusPolicy() & Qt::TabFocus);
        QVERIFY(
            Button()->toolTip().contains(QKeySequence("Ctrl+Shift+C").toString(QKeySequence::NativeText)));
        d.Control<QLineEdit>("codeEdit")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button());
    }
};

ZENTIK_WINDOW_TEST_MAIN(CopyCodeTest)
#include "copy_code_test.moc"
