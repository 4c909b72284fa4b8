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
#include "designer/panels/look_editor_panel.h"
#include "designer/panels/looks_panel.h"
#include "designer/panels/reset_panel.h"
#include "designer/panels/special_symbols_panel.h"
#include "designer/panels/style_panel.h"
#include "designer/panels/symbol_panel.h"
#include "designer/placement_and_colors.h"
#include "designer/preview_view.h"
#include "designer/readability_line.h"
#include "designer/selection_frame.h"
#include "designer/shortcuts.h"
#include "designer/window_action.h"
#include "model/nick_code.h"
#include "shared_ui/field_menu.h"
#include "shared_ui/fonts.h"
#include "shared_ui/pictures.h"
#include "shared_ui/screen_placement.h"
#include "shared_ui/translations.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace designer {
namespace {

using shared_ui::pixelFont;
using shared_ui::faces::ArialUnicodeMS;

std::u16string_view startNickname() {
    return shared_ui::currentLanguage() == shared_ui::Language::Russian ? model::StartNickname
                                                                        : model::EnglishStartNickname;
}

} // namespace

DesignerWindow::DesignerWindow(std::unique_ptr<shared_ui::ColorDialog> colorDialog, const QString& looksPath,
                               QWidget* parent)
    : QWidget(parent), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_looksFile(looksPath.isEmpty() ? LooksFile::standardPath() : looksPath), m_looksStorage(m_looksFile),
      m_view(m_measurer, startNickname(), [this] { return m_clock(); }), m_askLookName(&LookNameDialog::ask),
      m_colorDialog(std::move(colorDialog)) {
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
    connectMyLooks();
    m_history = new HistoryActions(m_view, this);
    // A hundred looks of mine take longer to tick than the rest of a keystroke: decided after it shows.
    m_view.DeferMyLookFits(true);
    m_myLookFitsTimer = new QTimer(this);
    m_myLookFitsTimer->setSingleShot(true);
    m_myLookFitsTimer->setInterval(0);
    connect(m_myLookFitsTimer, &QTimer::timeout, this, [this] { decideMyLookFitsShown(); });
    // Read at once; nothing is written until a look is saved.
    m_view.KeepLooksIn(m_looksStorage, [] { return QRandomGenerator::system()->generate64(); });
    showDesign();
    showMyLooks();
    showMessages();
    m_history->watchShortcuts(this);
    m_codeField->setMenuActions({m_history->undoAction(), m_history->redoAction()}, codeFieldMenuExtras());
    m_view.AddListener([this](model::DesignerViewModel::Change change) { showChange(change); });
}

// Child widgets are deleted by the QWidget base destructor, after m_design and the other members
// are gone. findChildren searches all levels, so the controls inside the panels are cut off as
// well.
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

    m_nameEdit = placeControl(new NameField(QString::fromStdU16String(m_view.Shown().text), this), "nameEdit",
                              tr("Enter a name"));

    createOperationPanels();

    m_codeField = placeControl(new CodeField(this), "codeEdit", tr("Nickname code for the game"));
    setFieldColors(m_codeField, QColor(20, 20, 20), QColor(51, 51, 51));

    // Shown after a load and the like, on the black between the counter and the code field.
    m_note = new NoteLabel(this);
    m_loadCodeAction =
        addWindowAction(this, tr("Paste nickname code"), "loadCodeAction", shortcuts::LoadCode);
    m_fitButton = new FitButton(this);
    // Beside where Fit in 45 appears, whether it shows or not, so that neither moves under the pointer;
    // the line that says what reads badly is left of both.
    m_brightenButton = new BrightenButton(this, m_fitButton->x() - model::CounterRowGap);
    m_readabilityLine = new ReadabilityLine(this, m_brightenButton->x() - model::CounterRowGap);
    m_sharing = new SharingActions(m_view.Design(), this, m_preview);
    m_codeField->setCopyAction(m_sharing->copyCodeAction());
    m_looksTransfer = new LooksTransfer(this);
    m_looksPanel->setLinkOffered(!m_sharing->designerAddress().isEmpty());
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
    m_lookEditorPanel = new LookEditorPanel(m_view.LookEditing(), *m_colorDialog, m_operationPanels);
    // The operation list's items, in its order, each with the panel it shows.
    const std::pair<QString, QWidget*> operations[] = {
        {tr("Reset"), m_resetPanel},
        {tr("Solid fill"), m_fillPanel},
        {tr("Gradient fill"), m_gradientPanel},
        {tr("Single symbol"), m_symbolPanel},
        {tr("Text style"), m_stylePanel},
        {tr("Special symbols"), m_specialSymbolsPanel},
        {tr("Looks"), m_looksPanel},
        {tr("Look editor"), m_lookEditorPanel},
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
    chain << QList<QWidget*>{m_nameEdit, m_brightenButton, m_fitButton, m_codeField};
    if (m_codeField->copyButton())
        chain << m_codeField->copyButton();
    chain << m_specialSymbolsPanel->focusChain() << m_looksPanel->focusChain()
          << m_lookEditorPanel->focusChain();
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void DesignerWindow::connectControls() {
    connect(m_nameEdit, &NameField::nameChanged, this, [this](const QString& text, model::EditKind kind) {
        m_view.Edit().SetText(text.toStdU16String(), kind);
    });
    connect(m_nameEdit, &NameField::codePasted, this, [this] {
        // A code pasted by habit is told the key that loads it.
        const QString keys = shortcuts::text(shortcuts::LoadCode);
        m_view.ShowNote({{model::NotePhrase::CodePastedAsText, {keys.toStdU16String()}}});
    });
    m_nameEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_nameEdit, &QWidget::customContextMenuRequested, this, &DesignerWindow::showNameFieldMenu);
    connect(m_codeField, &CodeField::loadRequested, this,
            [this](const QString& code) { loadNickCode(code); });
    connect(m_operationBox, &ChoiceBox::changed, this, &DesignerWindow::showOperationPanel);
    connect(m_resetPanel, &ResetPanel::resetAllClicked, this, [this] { m_view.Edit().Reset(); });
    connect(m_resetPanel, &ResetPanel::randomColorsClicked, this,
            [this] { m_view.Edit().PaintRandomColors(); });
    connect(m_fillPanel, &FillPanel::segmentPicked, this,
            [this](int segmentCount, int k, model::Color color) {
                m_view.Edit().PaintSegment(segmentCount, k, color);
            });
    connect(m_gradientPanel, &GradientPanel::stopPicked, this,
            [this](int stopCount, int runLength, const model::GradientStop& stop) {
                m_view.Edit().PaintGradientStop(stopCount, runLength, stop);
            });
    connect(m_symbolPanel, &SymbolPanel::numberChanged, this, &DesignerWindow::moveSelectionFrame);
    // A number typed outside 1..45 names no slot: the design colours none.
    connect(m_symbolPanel, &SymbolPanel::colorPicked, this,
            [this](int number, model::Color color) { m_view.Edit().PaintSymbol(number, color); });
    connect(m_stylePanel, &StylePanel::toggled, this,
            [this](model::Style style, bool ticked) { m_view.Edit().SetStyle(style, ticked); });
    connect(m_specialSymbolsPanel, &SpecialSymbolsPanel::symbolChosen, this, &DesignerWindow::insertSymbol);
    connect(m_looksPanel, &LooksPanel::scrolled, this, [this] { decideMyLookFitsShown(); });
    connect(m_looksPanel, &LooksPanel::lookChosen, this, [this](const model::Look& look, bool fitted) {
        m_view.ApplyLook(look.design, fitted);
        m_gradientPanel->showLook(look);
    });
    connect(m_looksPanel, &LooksPanel::lookEditRequested, this, [this](const model::Look& look) {
        m_view.ApplyLook(look.design, false);
        m_gradientPanel->showLook(look);
        openLookEditor();
    });
    connect(m_loadCodeAction, &QAction::triggered, this,
            [this] { loadNickCode(QApplication::clipboard()->text()); });
    // Each says what it did on the counter's line, the count still there.
    connect(m_fitButton, &FitButton::fitRequested, this, [this] { m_view.Fit(); });
    connect(m_brightenButton, &BrightenButton::brightenRequested, this, [this] { m_view.Brighten(); });
    connect(m_counter, &CounterLine::signTimeUp, this, [this] { m_view.EndSign(); });
    connect(m_sharing, &SharingActions::done, this, [this](model::Sign sign, const QString& detail) {
        m_view.ShowSign(sign, detail.toStdU16String());
    });
    connect(m_sharing, &SharingActions::saveFailed, this,
            [this](const QString& folder, const QString& error) {
                m_view.ShowNote(
                    {{model::NotePhrase::SaveFailed, {folder.toStdU16String(), error.toStdU16String()}}});
            });
}

void DesignerWindow::setSaveFileChooser(SharingActions::SaveFileChooser chooser) {
    m_sharing->setSaveFileChooser(std::move(chooser));
}

void DesignerWindow::setClock(model::EditHistory::Clock clock) {
    m_clock = std::move(clock);
}

void DesignerWindow::showChange(model::DesignerViewModel::Change change) {
    switch (change) {
    case model::DesignerViewModel::Change::Design:
        showDesign();
        break;
    case model::DesignerViewModel::Change::Preview:
        showPreview();
        return;
    case model::DesignerViewModel::Change::Messages:
        break;
    case model::DesignerViewModel::Change::MyLooks:
        showMyLooks();
        break;
    case model::DesignerViewModel::Change::LookEditor:
        m_lookEditorPanel->showEditor(m_view.Shown().lookEditor);
        return;
    }
    showMessages();
}

void DesignerWindow::showDesign() {
    const model::DesignerShown& shown = m_view.Shown();
    // A load or a step of the history changes what the name field and the style boxes show.
    const QString text = QString::fromStdU16String(shown.text);
    if (m_nameEdit->text() != text)
        m_nameEdit->setText(text);
    m_stylePanel->showStyles(shown.styles);
    m_symbolPanel->setMaximumNumber(static_cast<int>(shown.text.size()));
    showPreview();
    m_codeField->showCode(QString::fromStdU16String(shown.code));
    m_fitButton->showFor(shown.fit);
    m_readabilityLine->showCount(static_cast<int>(shown.hardToRead.size()));
    QStringList hardToRead;
    for (const std::u16string& run : shown.hardToReadRuns)
        hardToRead << QString::fromStdU16String(run);
    m_brightenButton->showFor(hardToRead);
    m_looksPanel->showFits(shown.fittingLooks);
    m_lookEditorPanel->showEditor(shown.lookEditor);
    // Their ticks, and whether the edited look still is as saved; the tiles stay unless the looks changed.
    showMyLooks();
    if (shown.myLookFitsPending && looksPanelShown())
        m_myLookFitsTimer->start();
    m_history->showFor(shown);
}

void DesignerWindow::showPreview() {
    const model::NickLayout& layout = m_view.Design().Layout();
    moveSelectionFrame(m_symbolPanel->number());
    m_preview->setLabels(layout.ShadowLabels(), layout.DisplayLabels());
}

void DesignerWindow::showMessages() {
    const model::DesignerShown& shown = m_view.Shown();
    // A sign stands until the view model ends it; another, even the same again, starts its time anew.
    const bool newSign = shown.signNumber != m_signShown;
    m_signShown = shown.signNumber;
    switch (shown.sign) {
    case model::Sign::None:
        m_counter->showCount(shown.codeLength, shown.overLimit);
        break;
    case model::Sign::Fitted:
        if (newSign)
            m_counter->showSign(tr("Fitted in %1 (%2/%1)").arg(model::CodeLimit).arg(shown.codeLength));
        break;
    case model::Sign::Brightened:
        if (newSign)
            m_counter->showSign(
                tr("Brightened for the panel (%1/%2)").arg(shown.codeLength).arg(model::CodeLimit));
        break;
    default:
        if (newSign)
            m_counter->showSign(
                SharingActions::signText(shown.sign, QString::fromStdU16String(shown.signDetail)));
        break;
    }
    if (shown.note.empty()) {
        m_note->dismiss();
        return;
    }
    // A long folder gives way in its middle in the note; the tooltip names it whole.
    QStringList phrases;
    for (const model::NotePart& part : shown.note)
        phrases << LoadNotes::of(part, [this](const QString& folder) { return m_note->shortened(folder); });
    QString offer;
    if (shown.noteOffer == model::NoteOffer::BringBackLook)
        offer = QCoreApplication::translate("designer::LooksPanel", "Bring back");
    else if (shown.noteOffer == model::NoteOffer::SaveLinkedLook)
        offer = QCoreApplication::translate("designer::LooksPanel", "Save to my looks");
    m_note->showNote(phrases,
                     phrases == LoadNotes::of(shown.note) ? QString() : LoadNotes::of(shown.note).join("; "),
                     offer);
    // A note that offers something is a stop of Tab, before the code field it stands over; the chain
    // takes no control that takes no focus, so it joins now.
    if (m_note->focusPolicy() != Qt::NoFocus) {
        setTabOrder(m_fitButton, m_note);
    }
}

void DesignerWindow::insertSymbol(const QString& symbol) {
    // A full field takes nothing more: said, since the list shows no change of its own.
    if (!m_nameEdit->insertSymbol(symbol))
        m_view.ShowNote(
            {{model::NotePhrase::NameFull, {QString::number(model::MaxSymbols).toStdU16String()}}});
}

void DesignerWindow::showOperationPanel(const QVariant& operation) {
    auto* panel = operation.value<QWidget*>();
    m_operationPanels->setVisible(panel != nullptr);
    if (panel)
        m_operationPanels->setCurrentWidget(panel);
    // The editor opens on the look last applied, else on the gradient the gradient panel shows.
    if (panel == m_lookEditorPanel)
        m_view.LookEditing().Open(m_gradientPanel->stopColors());
    m_selectionFrame->setVisible(panel == m_symbolPanel);
    if (panel == m_looksPanel)
        decideMyLookFitsShown();
}

void DesignerWindow::moveSelectionFrame(int number) {
    // A number that names no slot leaves the frame where it was.
    if (const std::optional<int> frameLeft = m_view.Design().Layout().FrameLeft(number))
        m_selectionFrame->move(*frameLeft, model::PreviewTop);
}

void DesignerWindow::loadNickCode(const QString& codeOrLink, CodeSource source) {
    m_view.Load(codeOrLink.toStdU16String(), source);
}

// The fields' own undo would bypass the window's history: their menus offer the window's instead.
void DesignerWindow::showNameFieldMenu(const QPoint& position) {
    // Handed to the menu so that its paste goes through the name field's own pasteText, with the
    // clipboard read when the entry is chosen and not when the menu opens.
    const auto paste = [this] { m_nameEdit->pasteText(QApplication::clipboard()->text()); };
    shared_ui::createFieldMenu(m_nameEdit, {m_history->undoAction(), m_history->redoAction()},
                               {m_loadCodeAction}, paste)
        ->popup(m_nameEdit->mapToGlobal(position));
}

QList<QAction*> DesignerWindow::codeFieldMenuExtras() const {
    QList<QAction*> extras{m_loadCodeAction};
    // The link action can be null, and a null entry must not reach the menu.
    if (m_sharing->copyLinkAction())
        extras << m_sharing->copyLinkAction();
    return extras;
}

} // namespace designer
