// Thousands of random user actions on the real window; after each one the code field, the counter
// and every preview label must agree with the nickname and the slots.
#include "model/looks.h"
#include "support/code_oracle.h"
#include "support/designer_fixture.h"
#include "support/qt_test_main.h"

#include <QClipboard>

#include <functional>
#include <random>

using model::MakeColor;
using testing_support::PickItem;
using testing_support::SelectAllAndType;
using testing_support::ShownDesign;
using testing_support::TypeText;

namespace {

// AnyText() draws single UTF-16 units from these. The dollar sign and the space stand here twice
// and so come up twice as often, and the emoji takes two units, so half of it can be drawn alone.
const QString Alphabet =
    QString::fromUtf16(u"$$  \u00A0&abcxyzABCF09Жйη\u0915\u093C\u30A2") + QString::fromUcs4(U"\U0001F600");

// An unset, negative or non-numeric variable leaves ok false and gives the fixed seed, so a plain
// run makes the same choices each time.
std::uint32_t SeedFromEnvironment() {
    bool ok = false;
    const uint seed = qEnvironmentVariable("ZENTIK_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : 20261215u;
}

// Zero and negative counts fall back to 5000 too, since a loop of no actions would pass without
// testing anything.
int ActionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariable("ZENTIK_MONKEY_ACTIONS").toInt(&ok);
    return ok && actions > 0 ? actions : 5000;
}

} // namespace

// The test loops over Act(), which does one random thing and describes it, and Disagreement(),
// which compares the window with the model. Every 200 actions ReplaySegment() also undoes and
// redoes the steps made since the last such point, and StartSegment() then chooses where the next
// stretch begins.
class MonkeyTest : public QObject {
    Q_OBJECT

    testing_support::DesignerFixture d;
    // The one source of every choice, seeded once per run. Adding, removing or reordering a Pick()
    // changes all the actions after it, so a seed noted earlier then stands for another run.
    std::mt19937 m_random;
    ShownDesign m_runStart;  // the window as the run found it
    // Set inside Act(), then read and cleared by the loop after each action, so that a problem is
    // reported with the action that caused it.
    QString m_actionProblem; // what an action itself found wrong, beside what Disagreement() checks

    // Both ends are included, so Pick(0, 3) has four outcomes and Pick(0, 3) == 0 is true one time
    // in four. low must not exceed high.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    model::Color AnyColor() {
        const model::Color palette[] = {model::DefaultSymbolColor, MakeColor(250, 190, 40),
                                        MakeColor(255, 0, 0), MakeColor(0, 0, 0)};
        // Half the draws come from the four fixed colours, so equal colours often meet in one
        // nickname; draws from all 16,777,216 values would hardly ever repeat.
        return Pick(0, 1) ? palette[Pick(0, 3)] : static_cast<model::Color>(Pick(0, 0xFFFFFF));
    }
    QString AnyText(int maxLength) {
        QString text;
        const int length = Pick(0, maxLength);
        for (int k = 0; k < length; ++k)
            text += Alphabet.at(Pick(0, static_cast<int>(Alphabet.size()) - 1));
        return text;
    }
    // Tries at most five random swatches and does nothing if all of them are hidden. With one of
    // five visible, that happens in about a third of calls (0.8 to the fifth power is 0.33). One
    // pick in six passes no colour.
    void ClickVisibleSwatch(int first, int last) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const int k = Pick(first, last);
            if (d.Swatch(k)->isVisible()) {
                d.PickColor(k, Pick(0, 5) == 0 ? std::nullopt : std::optional(AnyColor()));
                return;
            }
        }
    }

    // Each action returns what it did, for the failure message.
    QString Act() {
        // Both ends count, which makes 19 outcomes: typing has two of them, and the default branch
        // is reached by 18 alone. A new case needs a higher upper bound as well, or it takes the
        // default's place.
        switch (Pick(0, 18)) {
        case 0:
        case 1: {
            const QString text = AnyText(3);
            d.Name()->setFocus();
            TypeText(d.Name(), text);
            return "type '" + text + "'";
        }
        case 2: {
            // One paste in four is a long run of a single letter, the others are up to 60 mixed
            // units. Both can go past the 45 units the name may hold, which Disagreement() checks
            // afterwards.
            const QString text = Pick(0, 3) == 0 ? QString(Pick(40, 5000), 'w') : AnyText(60);
            d.PasteIntoName(text, Pick(0, 1) == 1);
            return QString("paste %1 units").arg(text.size());
        }
        case 3: {
            const int count = Pick(1, 6);
            d.Name()->setFocus();
            for (int k = 0; k < count; ++k)
                QTest::keyClick(d.Name(), Pick(0, 1) ? Qt::Key_Backspace : Qt::Key_Delete);
            return QString("delete %1").arg(count);
        }
        case 4: {
            const Qt::Key keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
            const Qt::Key key = keys[Pick(0, 3)];
            d.Name()->setFocus();
            // One press in four is made with Shift, which selects text, so a later key or paste
            // may replace a range and not just insert at the cursor.
            QTest::keyClick(d.Name(), key, Pick(0, 3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            return QString("cursor key %1").arg(key);
        }
        case 5: {
            if (Pick(0, 4) == 0) {
                SelectAllAndType(d.Control<QComboBox>("operationBox")->lineEdit(), AnyText(4));
                return "type into the operation selector";
            }
            const int item = Pick(0, 6);
            d.ShowOperation(item);
            return QString("operation %1").arg(item);
        }
        case 6: {
            const int box = Pick(1, 6);
            d.ToggleStyleBox(box);
            return QString("toggle style box %1").arg(box);
        }
        case 7: {
            // The panel has to be opened first: ClickVisibleSwatch() passes over hidden swatches
            // and would otherwise find none to click.
            d.ShowOperation(1);
            if (Pick(0, 2) == 0)
                PickItem(d.Control<QComboBox>("segmentCountBox"), Pick(0, 4));
            ClickVisibleSwatch(1, 5);
            return "solid fill";
        }
        case 8: {
            d.ShowOperation(2);
            if (Pick(0, 3) == 0)
                PickItem(d.Control<QComboBox>("stopCountBox"), Pick(0, 3));
            if (Pick(0, 5) == 0)
                PickItem(d.Control<QComboBox>("gradientStepBox"), Pick(0, 3));
            ClickVisibleSwatch(6, 10);
            return "gradient stop";
        }
        case 9: {
            d.ShowOperation(3);
            // The range runs past both ends of the symbol numbers on purpose: negative numbers,
            // zero and those above 45 are typed as well.
            const QString number = QString::number(Pick(-9, 99));
            SelectAllAndType(d.NumberText(), number);
            ClickVisibleSwatch(11, 11);
            return "single symbol " + number;
        }
        case 10: {
            d.ShowOperation(3);
            d.Number()->setFocus();
            QTest::keyClick(d.Number(), Pick(0, 1) ? Qt::Key_Up : Qt::Key_Down);
            return "step the symbol number";
        }
        case 11:
            d.PressResetPanelButton("randomColorsButton");
            return "random colours";
        case 12:
            d.PressResetPanelButton("resetAllButton");
            return "reset all";
        case 13:
            d.PressOnFocus(Qt::Key_Z, Qt::ControlModifier);
            return "undo";
        case 14:
            d.PressOnFocus(Qt::Key_Y, Qt::ControlModifier);
            return "redo";
        case 15: {
            // Read before the shortcut is pressed, because fitting may change the button's state.
            // When fitting is not on offer, a code over 45 is no failure.
            const bool canFit = d.Control<QPushButton>("fitButton")->isEnabled() &&
                                d.Control<QPushButton>("fitButton")->isVisibleTo(d.window.get());
            d.PressOnFocus(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
            if (canFit && d.Code().size() > 45)
                m_actionProblem = "the code stayed over 45";
            return "fit in 45";
        }
        case 16: {
            d.ShowOperation(6);
            const int tile = Pick(1, static_cast<int>(model::Looks().size()));
            const bool fitted = Pick(0, 1) == 1;
            QTest::mouseClick(d.Control("lookTile" + QByteArray::number(tile)), Qt::LeftButton,
                              fitted ? Qt::ShiftModifier : Qt::NoModifier);
            // Shift alone does not promise a short code: the design must also say that it can be
            // fitted, otherwise a longer code is accepted.
            if (fitted && d.design().CanFit() && d.Code().size() > 45)
                m_actionProblem = "the code stayed over 45";
            return QString("look %1%2").arg(tile).arg(fitted ? ", fitted" : "");
        }
        case 17: {
            // The length before brightening, for the second of two demands: no letter may stay
            // hard to read, and the code may not get longer. An equal length passes.
            const std::size_t length = d.Code().size();
            d.PressOnFocus(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
            if (!d.design().HardToRead().empty())
                m_actionProblem = "a letter stayed hard to read";
            else if (static_cast<std::size_t>(d.Code().size()) > length)
                m_actionProblem = "the code grew";
            return "brighten";
        }
        default: {
            const QString text = AnyText(8);
            SelectAllAndType(d.Name(), text);
            return "replace the nickname with '" + text + "'";
        }
        }
    }

    // Returns an empty string when everything agrees, otherwise the first difference found. The
    // name's length is checked first, as the later comparisons go slot by slot and there are only
    // MaxSymbols slots.
    QString Disagreement() {
        const std::u16string name = d.Name()->text().toStdU16String();
        if (name.size() > model::MaxSymbols)
            return "the name field holds more than 45 units";
        const model::NickDesign& design = d.design();
        const model::NickLayout& layout = design.Layout();
        if (d.Code() != QString::fromStdU16String(design.Code()) ||
            !d.Counter().endsWith(QString("(%1/45)").arg(d.Code().size())))
            return "the code field or the counter differs from the model";
        // The checker is given the text of the two fields but the colours and styles of the model,
        // so a code field that shows something else than the model holds is caught.
        const std::string problem = testing_support::CheckNickCode(d.Code().toStdU16String(), name,
                                                                   design.Snapshot().colors, design.Styles());
        if (!problem.empty())
            return QString::fromStdString(problem);
        // With either the Wide or the Transparent style on, every shadow label must be hidden.
        const bool shadows =
            !(design.Styles().Has(model::Style::Wide) || design.Styles().Has(model::Style::Transparent));
        // Goes through every slot, not just the used ones, so labels left over from a longer name
        // are noticed: with three units, labels 1 to 3 must show and the rest must not.
        for (std::size_t k = 0; k < model::MaxSymbols; ++k) {
            const model::SymbolSlot& slot = layout.Slots()[k];
            const model::LabelRecord& display = layout.DisplayLabels()[k];
            const model::LabelRecord& shadow = layout.ShadowLabels()[k];
            const bool shown = k < name.size();
            if (display.visible != shown || shadow.visible != (shown && shadows))
                return QString("label %1 visibility").arg(k + 1);
            // A shadow repeats the caption one unit to the right and one down: for a slot at left
            // 10, top 5 it belongs at 11, 6. Hidden labels are not compared, so they may keep old
            // contents.
            if (shown && (display.caption != testing_support::ExpectedLabelCaption(name, k) ||
                          display.color != slot.color || display.left != slot.left ||
                          shadow.left != slot.left + 1 || shadow.top != slot.top + 1 ||
                          display.font != slot.font || shadow.caption != display.caption))
                return QString("label %1 differs from its slot").arg(k + 1);
        }
        return {};
    }

    // Undoing every step since the segment began gives its start state back, and redoing them all its end.
    QString ReplaySegment(std::size_t startIndex, const ShownDesign& start) {
        // Taken before the first undo, as the state the redos must arrive at.
        const ShownDesign end = d.Shown();
        const model::EditHistory& history = d.window->history();
        const std::size_t endIndex = history.Index();
        QWidget* window = d.window.get();
        // Relies on each Ctrl+Z lowering the index: from 260 back to 120 takes 140 presses. The
        // caller makes sure the index never fell below startIndex during the segment, so the steps
        // between are the segment's own.
        while (history.Index() > startIndex)
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        if (d.Shown() != start)
            return "undoing the segment's steps did not give its start back: " + Describe(d.Shown()) +
                   " instead of " + Describe(start) +
                   QString(" (index %1, count %2)").arg(history.Index()).arg(history.StepCount());
        while (history.Index() < endIndex)
            QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
        if (d.Shown() != end)
            return "redoing the segment's steps did not give its end back";
        // Before the history nears its limit of 1,000 steps (past which the oldest are dropped), undo all of
        // it: that gives the run's start back.
        if (history.Index() > 500) {
            // Leaves the window at the run's start instead of redoing, so the history's index is
            // low again and the following actions build on that state.
            while (history.CanUndo())
                QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
            if (d.Shown() != m_runStart)
                return "undoing every step did not give the run's start back";
        }
        // The undos and redos above are not actions of the loop, so the fields and labels are
        // checked once more after them.
        return Disagreement();
    }

    // The next segment starts before the last step when that is typing, which later keystrokes may join.
    void StartSegment(std::size_t& index, ShownDesign& state) {
        // Keystrokes that join a typing step change what its index stands for. If step 58 is
        // typing, the segment therefore starts at index 57 with the state before that step, and
        // the redo then puts the window back as it was.
        const model::EditHistory& history = d.window->history();
        const bool typing = history.UndoKind() == model::EditKind::Typing;
        if (typing)
            QTest::keyClick(d.window.get(), Qt::Key_Z, Qt::ControlModifier);
        index = history.Index();
        state = d.Shown();
        if (typing)
            QTest::keyClick(d.window.get(), Qt::Key_Y, Qt::ControlModifier);
    }

public:
    MonkeyTest() {
        // A long run would outlast Qt Test's five-minute watchdog: allow 50 ms an action.
        const qint64 needed = qint64{ActionsFromEnvironment()} * 50;
        // The default 5000 actions need 250,000 ms and stay under the limit; above 6000 actions
        // the timeout is raised. It is set in the constructor, before any test function runs, and
        // a value already in the environment is kept.
        if (needed > 300000 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(needed));
    }

private slots:
    void init() { QVERIFY(d.Open()); }
    void cleanup() { d.Close(); }

    void randomActionsKeepCodeAndPreviewInStep() {
        const std::uint32_t seed = SeedFromEnvironment();
        const int actions = ActionsFromEnvironment();
        constexpr int SegmentActions = 200;
        // Seeded before the first action, since Act() draws from the generator at once.
        m_random.seed(seed);
        std::size_t segmentStart = d.window->history().Index();
        std::size_t lowestIndex = segmentStart;
        ShownDesign segmentState = d.Shown();
        m_runStart = segmentState;
        for (int step = 1; step <= actions; ++step) {
            const QString action = Act();
            QString problem = m_actionProblem.isEmpty() ? Disagreement() : m_actionProblem;
            m_actionProblem.clear();
            // Undoing past the segment's start and then editing replaces the steps there. Starting
            // at 120, two undos and three edits give 121, yet index 120 no longer holds the start
            // state; the lowest index seen reveals this.
            lowestIndex = std::min(lowestIndex, d.window->history().Index());
            // Replays only after a full 200 actions, and only while nothing is wrong yet. 5000
            // actions make 25 segments; with 5100 the last 100 are checked one by one but not
            // replayed.
            if (problem.isEmpty() && step % SegmentActions == 0) {
                // A segment whose undos went past its start has no start left to return to.
                if (lowestIndex >= segmentStart)
                    problem = ReplaySegment(segmentStart, segmentState);
                // Runs even when the replay was skipped, so that the next segment gets a start it
                // can return to.
                StartSegment(segmentStart, segmentState);
                lowestIndex = segmentStart;
            }
            // The message carries the seed and the action's number: running again with that seed
            // in ZENTIK_MONKEY_SEED, and at least as many actions, leads to the same place.
            QVERIFY2(
                problem.isEmpty(),
                qPrintable(QString("seed %1, action %2 (%3): %4").arg(seed).arg(step).arg(action, problem)));
        }
    }
};

ZENTIK_WINDOW_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
