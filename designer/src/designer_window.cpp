// The designer's window as designed: its controls, their places, looks, tab order and wiring.
#include "designer/designer_window.h"

#include "designer/controls/choice_box.h"
#include "designer/design.h"
#include "designer/name_length_validator.h"
#include "designer/panels/fill_panel.h"
#include "designer/panels/gradient_panel.h"
#include "designer/panels/reset_panel.h"
#include "designer/panels/special_symbols_panel.h"
#include "designer/panels/symbol_panel.h"
#include "designer/preview_view.h"
#include "designer/selection_frame.h"
#include "shared_ui/fonts.h"
#include "shared_ui/pictures.h"
#include "shared_ui/screen_placement.h"
#include "shared_ui/translations.h"

#include <QIcon>

namespace designer {
namespace {

using shared_ui::PixelFont;
using shared_ui::faces::ArialUnicodeMS;
using shared_ui::faces::Verdana;

} // namespace

DesignerWindow::DesignerWindow(std::unique_ptr<shared_ui::ColorDialog> colorDialog, QWidget* parent)
    : QWidget(parent), m_colorDialog(std::move(colorDialog)) {
    if (!m_colorDialog)
        m_colorDialog = std::make_unique<shared_ui::SystemColorDialog>(
            std::vector<model::Color>{model::DefaultSymbolColor, model::MakeColor(255, 170, 221)});
    setObjectName("designerWindow");
    setWindowTitle("zentik2");
    setWindowIcon(shared_ui::ProgramIcon());
    setFixedSize(400, 400);
    shared_ui::PlaceOnScreen(this, {380, 160});
    SetColors(this, WindowColor, Qt::black);
    setFont(PixelFont(ArialUnicodeMS, 11));

    createControls();
    setTabOrderOfControls();
    connectHandlers();
    refreshPreview();
    createHistoryActions();
}

DesignerWindow::~DesignerWindow() {
    // Destroying the controls moves the focus, and a field that tidies its text on leaving would
    // otherwise call back into this half-destroyed window.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void DesignerWindow::createControls() {
    m_preview = Place(new PreviewView(this), "preview", QRect(0, 0, 400, 400));
    m_preview->setAccessibleName(tr("Nickname preview"));

    m_resultLabel =
        Place(new QLabel(tr("Result:"), this), "resultLabel", QRect(8, 350, 55, 15), tr("Result"));
    m_resultLabel->setFont(PixelFont(ArialUnicodeMS, 11));
    SetColors(m_resultLabel, Qt::black, QColor(128, 128, 128));
    m_resultLabel->adjustSize();

    const std::u16string_view startNickname = shared_ui::CurrentLanguage() == shared_ui::Language::English
                                                  ? model::EnglishStartNickname
                                                  : model::StartNickname;
    m_counterLabel = Place(new QLabel(counterCaption(startNickname.size()), this), "counterLabel",
                           QRect(8, 328, 164, 16), tr("Length of the nickname code"));
    m_counterLabel->setFont(PixelFont(Verdana, 13, true));
    SetColors(m_counterLabel, Qt::black, QColor(192, 192, 192));
    m_counterLabel->adjustSize();

    m_selectionFrame =
        Place(new SelectionFrame(this), "selectionFrame", QRect(40, model::PreviewTop, 25, 25));
    m_selectionFrame->setAccessibleName(tr("Frame of the chosen symbol"));
    m_selectionFrame->hide();

    m_nameEdit = Place(new QLineEdit(QString::fromUtf16(startNickname.data(), startNickname.size()), this),
                       "nameEdit", QRect(8, 40, 201, 24), tr("Enter a name"));
    m_nameEdit->setFont(PixelFont(ArialUnicodeMS, 13));
    // 45 UTF-16 units, as the slots count them. The field itself takes one unit more, so that the
    // validator sees whether its cut would split a pair, and no more, so a huge paste costs nothing.
    m_nameEdit->setMaxLength(model::MaxSymbols + 1);
    m_nameEdit->setValidator(new NameLengthValidator(m_nameEdit));

    m_operationBox = Place(new ChoiceBox({tr("Reset"), tr("Solid fill"), tr("Gradient fill"),
                                          tr("Single symbol"), tr("Text style"), tr("Special symbols zt")},
                                         this),
                           "operationBox", QRect(216, 40, 177, 24), tr("Choice of operation"));
    m_operationBox->setFont(PixelFont(Verdana, 13));

    createPanels();

    m_codeEdit =
        Place(new QLineEdit(this), "codeEdit", QRect(8, 368, 385, 24), tr("Nickname code for the game"));
    m_codeEdit->setReadOnly(true);
    m_codeEdit->setFont(PixelFont(ArialUnicodeMS, 13));
    SetFieldColors(m_codeEdit, QColor(20, 20, 20), QColor(51, 51, 51));

    // Shown only after a nickname code was loaded, on the black between the counter and the code field.
    m_loadNoteLabel = Place(new QLabel(this), "loadNoteLabel", QRect(72, 350, 321, 15));
    m_loadNoteLabel->setAccessibleName(tr("What loading changed"));
    m_loadNoteLabel->setFont(PixelFont(Verdana, 11));
    m_loadNoteLabel->setWordWrap(true);
    SetColors(m_loadNoteLabel, Qt::black, QColor(252, 195, 35));
    m_loadNoteLabel->hide();
    createLoadCodeAction();
    createFitAction();
    createCopyCodeAction();
    createCopyPictureAction();
}

QAction* DesignerWindow::addWindowAction(const QString& text, const char* name, const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

void DesignerWindow::createPanels() {
    m_operationPanels = Place(new QStackedWidget(this), "operationPanels", QRect(8, 72, 385, 57));
    m_resetPanel = new ResetPanel(m_operationPanels);
    m_fillPanel = new FillPanel(*m_colorDialog, m_operationPanels);
    m_gradientPanel = new GradientPanel(*m_colorDialog, m_operationPanels);
    m_symbolPanel = new SymbolPanel(*m_colorDialog, m_operationPanels);
    m_stylePanel = new StylePanel(m_operationPanels);
    m_specialSymbolsPanel = new SpecialSymbolsPanel(m_operationPanels);
    // Pages in the order of Operation, which is the operation list's.
    for (QWidget* panel : {static_cast<QWidget*>(m_resetPanel), static_cast<QWidget*>(m_fillPanel),
                           static_cast<QWidget*>(m_gradientPanel), static_cast<QWidget*>(m_symbolPanel),
                           static_cast<QWidget*>(m_stylePanel), static_cast<QWidget*>(m_specialSymbolsPanel)})
        m_operationPanels->addWidget(panel);
    m_operationPanels->setCurrentIndex(static_cast<int>(Operation::Reset));
}

void DesignerWindow::setTabOrderOfControls() {
    QList<QWidget*> chain = {m_operationBox};
    for (const OperationPanel* panel : std::initializer_list<const OperationPanel*>{
             m_fillPanel, m_resetPanel, m_gradientPanel, m_symbolPanel, m_stylePanel})
        chain << panel->focusChain();
    chain << QList<QWidget*>{m_nameEdit, m_fitButton, m_codeEdit};
    if (auto* copyButton = m_codeEdit->findChild<QWidget*>("copyCodeButton"))
        chain << copyButton;
    chain << m_specialSymbolsPanel->focusChain();
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void DesignerWindow::connectHandlers() {
    connect(m_nameEdit, &QLineEdit::textChanged, this, &DesignerWindow::nameChanged);
    for (QLineEdit* field : {m_nameEdit, m_codeEdit}) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& position) { showFieldMenu(field, position); });
    }
    connect(m_operationBox, &ChoiceBox::changed, this, &DesignerWindow::showOperationPanel);
    connect(m_resetPanel, &ResetPanel::resetAllClicked, this, &DesignerWindow::resetAll);
    connect(m_resetPanel, &ResetPanel::randomColoursClicked, this, &DesignerWindow::paintRandomColours);
    connect(m_fillPanel, &FillPanel::colourPicked, this, &DesignerWindow::paintSegment);
    connect(m_gradientPanel, &GradientPanel::stopPicked, this, &DesignerWindow::paintGradientStop);
    connect(m_symbolPanel, &SymbolPanel::numberChanged, this, &DesignerWindow::refreshPreview);
    connect(m_symbolPanel, &SymbolPanel::colourPicked, this, &DesignerWindow::paintSymbol);
    connect(m_stylePanel, &StylePanel::toggled, this, &DesignerWindow::applyStyleBox);
    connect(m_specialSymbolsPanel, &SpecialSymbolsPanel::symbolChosen, this, &DesignerWindow::insertSymbol);
}

} // namespace designer
