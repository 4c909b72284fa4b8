// Copying the code in one click: the code field's button and Ctrl+Shift+C put the whole code on the
// clipboard and say so on the counter's line for a moment; an empty code copies nothing. The picture
// is copied and saved with a sign of the same kind, and a note says only the last thing that happened.
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include "designer/preview_view.h"

#include <QClipboard>

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QToolButton>

using model::MakeColor;

// Actions are started as a user would, by button or shortcut, and judged by the clipboard or file
// and by the line that d.Counter() reads.
class CopyCodeTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;

    QToolButton* Button() { return d.Control<QToolButton>("copyCodeButton"); }
    QLabel* Note() { return d.Control<QLabel>("noteLabel"); }
    // Needed only for its width; the text is read through d.Counter().
    QLabel* CounterLabel() { return d.Control<QLabel>("counterLabel"); }
    // A save that fails: the chooser names a file in a folder that does not exist.
    void FailToSave() {
        // The chooser stands in for the file dialog, so no dialog waits for input. It stays
        // installed afterwards: a test that wants a later save to succeed must set another one.
        d.window->setSaveFileChooser(
            [](QWidget*, const QString&) { return QString("/no-such-folder-here/x.png"); });
        QTest::keyClick(d.Name(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(Note()->isVisible());
    }

private slots:
    void init() { QVERIFY(d.Open()); }
    void cleanup() { d.Close(); }

    // The rows cover what could get lost on the way: a dollar sign, which the code writes twice, a
    // surrogate pair, and a code of full length, where the 4 characters of "$F00" and 41 letters
    // make 45.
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
        // The colour answer is set before the click on the swatch that uses it; red gives the code
        // its "$F00" start.
        d.colors.Accept(MakeColor(255, 0, 0));
        d.ClickSwatch(1);
        // A known earlier text proves that the clipboard was really replaced.
        QApplication::clipboard()->setText("before");
        if (byKeys)
            QTest::keyClick(d.Name(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), d.Code());
        QVERIFY(d.Code().startsWith("$F00"));
        QCOMPARE(d.Counter(), QString("Скопировано"));
        // The sign goes away by itself, so the test polls for up to three seconds. The count is of
        // the code, not of the nickname: "a$b" becomes "$F00a$$b", which is 8.
        QTRY_COMPARE_WITH_TIMEOUT(d.Counter(), QString("Лимит знаков (%1/45)").arg(d.Code().size()), 3000);
        // The label must be wide enough again for the counter's text once the shorter sign has
        // gone, or the count would be cut off.
        QVERIFY(CounterLabel()->width() >= CounterLabel()->fontMetrics().horizontalAdvance(d.Counter()));
    }

    // The old clipboard text must survive and the counter must go on showing its count, with no
    // sign of a copy that did not happen.
    void anEmptyCodeCopiesAndSaysNothing() {
        d.SetName("");
        QApplication::clipboard()->setText("kept");
        QTest::keyClick(d.Name(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
        QCOMPARE(d.Counter(), QString("Лимит знаков (0/45)"));
    }

    void copyPictureIsThePanelAsThePreviewShowsIt() {
        const QChar block(0x2588); // a full block: its middle is the glyph's colour
        // Three blocks in red, green and blue give a solid pixel to sample for every symbol and
        // show that their order is kept.
        d.window->loadNickCode(QString("$F00") + block + "$0F0" + block + "$00F" + block);
        QTest::keyClick(d.Name(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage picture = QApplication::clipboard()->image();
        const QRect panel = designer::PreviewView::PanelArea;
        // The picture is in device pixels while PanelArea is in logical ones, so on a screen with
        // a ratio of 2 it is twice as wide and high.
        QCOMPARE(picture.size(), panel.size() * d.window->devicePixelRatio());
        QCOMPARE(d.Counter(), QString("Картинка скопирована"));
        const QColor colors[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
        for (std::size_t k = 0; k < 3; ++k) {
            const model::LabelRecord& label = d.design().Layout().DisplayLabels()[k];
            // Labels and the panel share one coordinate system, so subtracting the panel's corner
            // gives a point inside the picture; the scale is applied when the pixel is read.
            const QPoint middle(label.left + label.width / 2 - panel.left(), label.top + 12 - panel.top());
            QCOMPARE(picture.pixelColor(middle * d.window->devicePixelRatio()), colors[k]);
        }
    }

    void savePictureWritesThePanelWhereTheUserSays() {
        QTemporaryDir folder;
        QString suggested;
        // Keeps the path that the window suggests but returns a different one, so the test can
        // check both the suggestion and that the user's choice decides where the file goes.
        d.window->setSaveFileChooser([&](QWidget*, const QString& path) {
            suggested = path;
            return folder.filePath("saved.png");
        });
        const QChar block(0x2588);
        d.window->loadNickCode(QString("$F00a/b") + block);
        QTest::keyClick(d.Name(), Qt::Key_S, Qt::ControlModifier);
        // A slash in the nickname would read as a folder in a path, so "a/b█" is suggested as
        // "a_b█.png".
        QVERIFY(suggested.endsWith("/a_b" + QString(block) + ".png"));
        QCOMPARE(d.Counter(), QString("Сохранено: saved.png"));
        const QImage saved(folder.filePath("saved.png"));
        QCOMPARE(saved.size(), designer::PreviewView::PanelArea.size() * d.window->devicePixelRatio());
        // Index 3 is the block, after "a", "/" and "b"; it fills its middle with colour, which a
        // letter need not do.
        const model::LabelRecord& label = d.design().Layout().DisplayLabels()[3];
        const QPoint middle =
            QPoint(label.left + label.width / 2, label.top + 12) - designer::PreviewView::PanelArea.topLeft();
        QCOMPARE(saved.pixelColor(middle * d.window->devicePixelRatio()), QColor(255, 0, 0));
    }

    void aFolderThatCannotBeWrittenIsSaidAndChangesNothing() {
        d.SetName("abc");
        const QString code = d.Code();
        // Counted before the failure, so that a failed save that added an undo step would show.
        const std::size_t steps = d.window->history().StepCount();
        FailToSave();
        QVERIFY(Note()->text().contains("no-such-folder-here"));
        // Why, in the system's words.
        QFile unwritable("/no-such-folder-here/x.png");
        // Opens the same path to get the system's own wording, which differs between platforms and
        // cannot be written into the test.
        QVERIFY(!unwritable.open(QIODevice::WriteOnly));
        QVERIFY2(Note()->text().endsWith(": " + unwritable.errorString()), qPrintable(Note()->text()));
        QCOMPARE(d.Name()->text(), QString("abc"));
        QCOMPARE(d.Code(), code);
        QCOMPARE(d.window->history().StepCount(), steps);
        QVERIFY(!QFileInfo::exists("/no-such-folder-here"));
    }

    void aFailedSaveIsPastOnceSomethingElseHappens_data() {
        QTest::addColumn<int>("next");
        QTest::newRow("copying the code") << 0;
        QTest::newRow("copying the picture") << 1;
        QTest::newRow("an edit") << 2;
        QTest::newRow("a successful save") << 3;
    }
    // The failed save leaves its note showing, which FailToSave checks itself, so the final check
    // proves that the next action took it away.
    void aFailedSaveIsPastOnceSomethingElseHappens() {
        QFETCH(int, next);
        QTemporaryDir folder;
        FailToSave();
        switch (next) {
        case 0:
            QTest::keyClick(d.Name(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case 1:
            QTest::keyClick(d.Name(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case 2:
            QTest::keyClick(d.Name(), Qt::Key_X);
            break;
        default:
            // Replaces the failing chooser that FailToSave left installed.
            d.window->setSaveFileChooser([&](QWidget*, const QString&) { return folder.filePath("ok.png"); });
            QTest::keyClick(d.Name(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(QFileInfo::exists(folder.filePath("ok.png")));
            break;
        }
        QVERIFY(!Note()->isVisible());
    }

    // The note needs text that reads as a code on one line: a dollar inside a name or a line break
    // is not enough to bring it up.
    void aPastedCodeStaysTextAndNamesTheKeyThatLoadsIt_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("noted");
        QTest::newRow("a code") << "$F00Red$0F0Green" << true;
        QTest::newRow("a name with a dollar") << "Ca$h" << false;
        QTest::newRow("a code of two lines") << "$F00Red\n$0F0Green" << false;
        QTest::newRow("plain text") << "Red" << false;
    }
    void aPastedCodeStaysTextAndNamesTheKeyThatLoadsIt() {
        QFETCH(QString, pasted);
        QFETCH(bool, noted);
        d.SetName("");
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(d.Name(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d.Name()->text(), pasted);
        QCOMPARE(Note()->isVisible(), noted);
        // The whole paste is one undo step: a single undo empties the name and a single redo
        // brings all of it back, line break included.
        QTest::keyClick(d.Name(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.Name()->text(), QString());
        QTest::keyClick(d.Name(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(d.Name()->text(), pasted);
        if (!noted)
            return;
        QCOMPARE(Note()->text(), QString("Похоже на код ника: %1 загрузит его")
                                     .arg(QKeySequence("Ctrl+Shift+V").toString(QKeySequence::NativeText)));
        // One edit makes the hint out of date, since the text is no longer what was pasted.
        QTest::keyClick(d.Name(), Qt::Key_Backspace);
        QVERIFY(!Note()->isVisible());
    }

    void tabReachesTheButtonAndItsTooltipNamesTheKeys() {
        QVERIFY(Button()->focusPolicy() & Qt::TabFocus);
        QVERIFY(
            Button()->toolTip().contains(QKeySequence("Ctrl+Shift+C").toString(QKeySequence::NativeText)));
        // Starting from the code field pins down the order: the button must be the very next stop.
        // Its focus mark is a widget of its own, so its visibility is checked separately.
        d.Control<QLineEdit>("codeEdit")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button());
        QVERIFY(d.Control("copyCodeButtonFocusRing")->isVisible());
    }
};

ZENTIK_WINDOW_TEST_MAIN(CopyCodeTest)
#include "copy_code_test.moc"
