#include "designer/designer_window.h"

#include "designer/brighten_button.h"
#include "designer/code_field.h"
#include "designer/controls/choice_box.h"
#include "designer/counter_line.h"
#include "designer/fit_button.h"
#include "designer/load_notes.h"
#include "designer/name_field.h"
#include "designer/note_label.h"
#include "designer/panels/fill_panel.h"
#include "designer/panels/gradient_panel.h"
#include "designer/panels/looks_panel.h"
#include "designer/panels/reset_panel.h"
#include "designer/panels/special_symbols_panel.h"
#include "designer/panels/style_panel.h"
#include "designer/panels/symbol_panel.h"
#include "designer/placement_and_colors.h"
#include "designer/preview_view.h"
#include "designer/readability_line.h"
#include "designer/selection_frame.h"
#include "designer/window_action.h"
#include "model/nick_code.h"
#include "shared_ui/field_menu.h"
#include "shared_ui/fonts.h"
#include "shared_ui/pictures.h"
#include "shared_ui/screen_placement.h"
#include "shared_ui/translations.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

namespace designer {
namespace {

using shared_ui::pixelFont;
using shared_ui::faces::ArialUnicodeMS;

// The keys that load a nickname code from the clipboard.
constexpr QKeyCombination LoadCodeKeys = Qt::CTRL | Qt::SHIFT | Qt::Key_V;

std::u16string_view startNickname() {
    return shared_ui::currentLanguage() == shared_ui::Language::Russian ? model::StartNickname
                                                                        : model::EnglishStartNickname;
}

} // namespace

DesignerWindow::DesignerWindow(std::unique_ptr<shared_ui::ColorDialog> colorDialog, QWidget* parent)
    : QWidget(parent), m_design(m_measurer, startNickname()), m_colorDialog(std::move(colorDialog)) {
    if (!m_colorDialog)
        m_colorDialog = std::make_unique<shared_ui::SystemColorDialog>(
            std::vector<model::Color>{model::DefaultSymbolColor, model::MakeColor(255, 170, 221)});
    setObjectName("designerWindow");
    setWindowTitle("zentik2");
    setWindowIcon(shared_ui::programIcon());
    setFixedSize(400, 400);
    shared_ui::placeOnScreen(this, {380, 160});
    setColors(this, WindowColor, Qt::black);
    setFont(pixelFont(ArialUnicodeMS, 11));

    createControls();
    setTabOrderOfControls();
    connectControls();
    showDesign();
    m_history = new EditHistory(m_design, this);
    m_history->watchShortcuts(this);
    m_codeField->setMenuActions({m_history->undoAction(), m_history->redoAction()}, codeFieldMenuExtras());
    m_design.AddListener([this](const model::DesignChange&) { designChanged(); });
}

DesignerWindow::~DesignerWindow() {
    // Destroying the controls moves the focus, and a field that tidies its text on leaving would
    // otherwise call back into this half-destroyed window.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void DesignerWindow::createControls() {
    m_preview = placeControl(new PreviewView(this), "preview");
    m_preview->setAccessibleName(tr("Nickname preview"));

    auto* resultLabel = placeControl(new QLabel(tr("Result:"), this), "resultLabel", tr("Result"));
    setColors(resultLabel, Qt::black, QColor(128, 128, 128));
    resultLabel->adjustSize();

    m_counter = new CounterLine(this);

    m_selectionFrame = placeControl(new SelectionFrame(this), "selectionFrame");
    m_selectionFrame->setAccessibleName(tr("Frame of the chosen symbol"));
    m_selectionFrame->hide();

    m_nameEdit = placeControl(new NameField(QString::fromStdU16String(m_design.Text()), this), "nameEdit",
                              tr("Enter a name"));

    createOperationPanels();

    m_codeField = placeControl(new CodeField(this), "codeEdit", tr("Nickname code for the game"));
    setFieldColors(m_codeField, QColor(20, 20, 20), QColor(51, 51, 51));

    // Shown after a load and the like, on the black between the counter and the code field.
    m_note = new NoteLabel(m_design, this);
    m_loadCodeAction = addWindowAction(this, tr("Paste nickname code"), "loadCodeAction", LoadCodeKeys);
    m_fitButton = new FitButton(this);
    // Beside where Fit in 45 appears, whether it shows or not, so that neither moves under the pointer;
    // the line that says what reads badly is left of both.
    m_brightenButton = new BrightenButton(this, m_fitButton->x() - model::CounterRowGap);
    m_readabilityLine = new ReadabilityLine(this, m_brightenButton->x() - model::CounterRowGap);
    m_sharing = new SharingActions(m_design, this, m_preview);
    m_codeField->setCopyAction(m_sharing->copyCodeAction());
}

void DesignerWindow::createOperationPanels() {
    m_operationPanels = placeControl(new QStackedWidget(this), "operationPanels");
    m_resetPanel = new ResetPanel(m_operationPanels);
    m_fillPanel = new FillPanel(*m_colorDialog, m_operationPanels);
    m_gradientPanel = new GradientPanel(*m_colorDialog, m_operationPanels);
    m_symbolPanel = new SymbolPanel(*m_colorDialog, m_operationPanels);
    m_stylePanel = new StylePanel(m_operationPanels);
    m_specialSymbolsPanel = new SpecialSymbolsPanel(m_operationPanels);
    m_looksPanel = new LooksPanel(m_operationPanels);
    // The operation list's items, in its order, each with the panel it shows.
    const std::pair<QString, QWidget*> operations[] = {
        {tr("Reset"), m_resetPanel},
        {tr("Solid fill"), m_fillPanel},
        {tr("Gradient fill"), m_gradientPanel},
        {tr("Single symbol"), m_symbolPanel},
        {tr("Text style"), m_stylePanel},
        {tr("Special symbols"), m_specialSymbolsPanel},
        {tr("Looks"), m_looksPanel},
    };
    QList<ChoiceBox::Item> items;
    for (const auto& [caption, panel] : operations) {
        items.append({caption, QVariant::fromValue(panel)});
        m_operationPanels->addWidget(panel);
    }
    m_operationPanels->setCurrentWidget(m_resetPanel);
    // Typed text that names no operation shows no panel.
    m_operationBox = placeControl(new ChoiceBox(items, ChoiceBox::TypedText::MeansNothing, this),
                                  "operationBox", tr("Choice of operation"));
}

void DesignerWindow::setTabOrderOfControls() {
    // The window's Tab order as it was designed, which keeps the order the panels were laid out in
    // rather than the operation list's.
    QList<QWidget*> chain = {m_operationBox};
    for (const OperationPanel* panel : std::initializer_list<const OperationPanel*>{
             m_fillPanel, m_resetPanel, m_gradientPanel, m_symbolPanel, m_stylePanel})
        chain << panel->focusChain();
    chain << QList<QWidget*>{m_nameEdit, m_brightenButton, m_fitButton, m_codeField,
                             m_codeField->copyButton()};
    chain << m_specialSymbolsPanel->focusChain() << m_looksPanel->focusChain();
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void DesignerWindow::connectControls() {
    connect(m_nameEdit, &NameField::nameChanged, this, [this](const QString& text, model::EditKind kind) {
        m_design.SetText(text.toStdU16String(), kind);
    });
    connect(m_nameEdit, &NameField::codePasted, this, [this] {
        // A code pasted by habit is told the key that loads it.
        m_note->showNote({tr("looks like a nickname code: %1 loads it")
                              .arg(QKeySequence(LoadCodeKeys).toString(QKeySequence::NativeText))});
    });
    m_nameEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_nameEdit, &QWidget::customContextMenuRequested, this, &DesignerWindow::showNameFieldMenu);
    connect(m_codeField, &CodeField::loadRequested, this,
            [this](const QString& code) { loadNickCode(code); });
    connect(m_operationBox, &ChoiceBox::changed, this, &DesignerWindow::showOperationPanel);
    connect(m_resetPanel, &ResetPanel::resetAllClicked, this, [this] { m_design.Reset(); });
    connect(m_resetPanel, &ResetPanel::randomColorsClicked, this, [this] { m_design.PaintRandomColors(); });
    connect(m_fillPanel, &FillPanel::segmentPicked, this,
            [this](int segmentCount, int k, model::Color color) {
                m_design.PaintSegment(segmentCount, k, color);
            });
    connect(m_gradientPanel, &GradientPanel::stopPicked, this,
            [this](int stopCount, int runLength, const model::GradientStop& stop) {
                m_design.PaintGradientStop(stopCount, runLength, stop);
            });
    connect(m_symbolPanel, &SymbolPanel::numberChanged, this, &DesignerWindow::moveSelectionFrame);
    // A number typed outside 1..45 names no slot: the design colours none.
    connect(m_symbolPanel, &SymbolPanel::colorPicked, this,
            [this](int number, model::Color color) { m_design.PaintSymbol(number, color); });
    connect(m_stylePanel, &StylePanel::toggled, this,
            [this](model::Style style, bool ticked) { m_design.SetStyle(style, ticked); });
    connect(m_specialSymbolsPanel, &SpecialSymbolsPanel::symbolChosen, this, &DesignerWindow::insertSymbol);
    connect(m_looksPanel, &LooksPanel::lookChosen, this, [this](const model::Look& look, bool fitted) {
        m_design.ApplyLook(look, fitted);
        m_gradientPanel->showLook(look);
    });
    connect(m_loadCodeAction, &QAction::triggered, this,
            [this] { loadNickCode(QApplication::clipboard()->text()); });
    // Each says what it did on the counter's line once the design shows it, the count still there.
    connect(m_fitButton, &FitButton::fitRequested, this, [this] {
        m_design.Fit();
        m_counter->showSign(tr("Fitted in %1 (%2/%1)").arg(model::CodeLimit).arg(m_design.Code().size()));
    });
    connect(m_brightenButton, &BrightenButton::brightenRequested, this, [this] {
        m_design.Brighten();
        m_counter->showSign(
            tr("Brightened for the panel (%1/%2)").arg(m_design.Code().size()).arg(model::CodeLimit));
    });
    connect(m_sharing, &SharingActions::done, this, [this](const QString& sign) {
        m_note->dismiss(); // what the note said is past now
        m_counter->showSign(sign);
    });
    connect(m_sharing, &SharingActions::saveFailed, this, &DesignerWindow::showSaveFailure);
}

void DesignerWindow::setSaveFileChooser(SharingActions::SaveFileChooser chooser) {
    m_sharing->setSaveFileChooser(std::move(chooser));
}

void DesignerWindow::setClock(EditHistory::Clock clock) {
    m_history->setClock(std::move(clock));
}

void DesignerWindow::designChanged() {
    // A load or a step of the history changes what the name field and the style boxes show.
    const QString text = QString::fromStdU16String(m_design.Text());
    if (m_nameEdit->text() != text)
        m_nameEdit->setText(text);
    m_stylePanel->showStyles(m_design.Styles());
    showDesign();
}

void DesignerWindow::showDesign() {
    const model::NickLayout& layout = m_design.Layout();
    m_symbolPanel->setMaximumNumber(m_design.Length());
    moveSelectionFrame(m_symbolPanel->number());
    m_preview->setLabels(layout.ShadowLabels(), layout.DisplayLabels());
    m_codeField->showCode(QString::fromStdU16String(m_design.Code()));
    const bool overLimit = m_design.OverLimit();
    m_counter->showCount(m_design.Code().size(), overLimit);
    m_fitButton->showFor(overLimit, overLimit && m_design.CanFit());
    m_readabilityLine->showCount(static_cast<int>(m_design.HardToRead().size()));
    QStringList hardToRead;
    for (const std::u16string& run : m_design.HardToReadRuns())
        hardToRead << QString::fromStdU16String(run);
    m_brightenButton->showFor(hardToRead);
    m_looksPanel->showFits(m_design);
}

void DesignerWindow::insertSymbol(const QString& symbol) {
    // A full field takes nothing more: said, since the list shows no change of its own.
    if (!m_nameEdit->insertSymbol(symbol))
        m_note->showNote({tr("the nickname already has %1 symbols").arg(model::MaxSymbols)});
}

void DesignerWindow::showOperationPanel(const QVariant& operation) {
    auto* panel = operation.value<QWidget*>();
    m_operationPanels->setVisible(panel != nullptr);
    if (panel)
        m_operationPanels->setCurrentWidget(panel);
    m_selectionFrame->setVisible(panel == m_symbolPanel);
}

void DesignerWindow::moveSelectionFrame(int number) {
    // A number that names no slot leaves the frame where it was.
    if (const std::optional<int> frameLeft = m_design.Layout().FrameLeft(number))
        m_selectionFrame->move(*frameLeft, model::PreviewTop);
}

void DesignerWindow::loadNickCode(const QString& codeOrLink, CodeSource source) {
    const model::LoadOutcome outcome = m_design.LoadCodeOrLink(codeOrLink.toStdU16String());
    switch (outcome.result) {
    case model::LoadOutcome::Result::Loaded:
        m_note->showNote(LoadNotes::of(outcome.nick));
        break;
    case model::LoadOutcome::Result::NoCode:
        m_note->showNote({source == CodeSource::Clipboard ? tr("no nickname code on the clipboard")
                                                          : tr("the command line holds no nickname code")});
        break;
    case model::LoadOutcome::Result::LinkWithoutCode:
        m_note->showNote({tr("the link holds no nickname code")});
        break;
    }
}

// The fields' own undo would bypass the window's history: their menus offer the window's instead.
void DesignerWindow::showNameFieldMenu(const QPoint& position) {
    const auto paste = [this] { m_nameEdit->pasteText(QApplication::clipboard()->text()); };
    shared_ui::createFieldMenu(m_nameEdit, {m_history->undoAction(), m_history->redoAction()},
                               {m_loadCodeAction}, paste)
        ->popup(m_nameEdit->mapToGlobal(position));
}

QList<QAction*> DesignerWindow::codeFieldMenuExtras() const {
    QList<QAction*> extras{m_loadCodeAction};
    if (m_sharing->copyLinkAction())
        extras << m_sharing->copyLinkAction();
    return extras;
}

void DesignerWindow::showSaveFailure(const QString& folder, const QString& error) {
    const QString failure = tr("the picture could not be saved in %1: %2");
    // A long folder gives way in its middle in the note; the tooltip names it whole.
    m_note->showNote({failure.arg(m_note->shortened(folder), error)}, failure.arg(folder, error));
}

} // namespace designer
