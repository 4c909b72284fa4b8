// The designer's window as designed: its controls, their places, looks, tab order and wiring.
#include "designer/designer_window.h"

#include "core/special_symbols.h"
#include "designer/controls/bevel.h"
#include "designer/name_length_validator.h"
#include "designer/preview_view.h"
#include "designer/selection_frame.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"
#include "widgets/screen_placement.h"
#include "widgets/translations.h"

#include <QIcon>
#include <QTextBlock>
#include <QTextCursor>

namespace designer {
namespace {

using widgets::PixelFont;

const QColor PanelColor(53, 53, 53);
using widgets::faces::ArialUnicodeMS;
using widgets::faces::Verdana;

// Names and positions a control and returns it with its own type, so creation and assignment to a
// member fit in one expression. The hint serves both as tooltip and as accessible name; a control
// placed without one needs a caption or a name from setAccessibleNames.
template <typename Control>
Control* Place(Control* control, const char* name, const QRect& place, const QString& hint = {}) {
    control->setObjectName(name);
    control->setGeometry(place);
    if (!hint.isEmpty()) {
        control->setToolTip(hint);
        control->setAccessibleName(hint);
    }
    return control;
}

// Background and text of a window, panel or label.
void SetColors(QWidget* widget, const QColor& background, const QColor& text) {
    // The palette is copied, changed and set back, so the roles not named here keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // A plain child widget does not paint its Window colour by itself and would let its parent
    // show through.
    widget->setAutoFillBackground(true);
}

// Background and text of an edit field.
void SetFieldColors(QWidget* widget, const QColor& background, const QColor& text = Qt::black) {
    // Edit fields paint with Base and Text, not with the Window roles that SetColors changes,
    // hence the separate helper.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

// Labels size themselves to their caption, from the designed top-left corner.
QLabel* PanelLabel(QWidget* panel, const char* name, const QString& caption, const QRect& place,
                   const QString& hint = {}) {
    QLabel* label = Place(new QLabel(caption, panel), name, place, hint);
    // Only the top-left corner of the given place survives this call. The size is measured with
    // the font in force now, so a caller that sets another font afterwards has to adjust the size
    // again.
    label->adjustSize();
    return label;
}

} // namespace

// The steps depend on each other. The controls come first, because tab order, names and
// connections all use their pointers. connectHandlers runs once the fields hold their starting
// values, so filling them does not call the handlers it connects, and refreshPreview is called
// explicitly for the starting state.
DesignerWindow::DesignerWindow(std::unique_ptr<widgets::ColorDialog> colorDialog, QWidget* parent)
    : QWidget(parent), m_colorDialog(std::move(colorDialog)) {
    // A caller may pass its own dialog. A null pointer selects the system one, given two colours
    // to begin with.
    if (!m_colorDialog)
        m_colorDialog = std::make_unique<widgets::SystemColorDialog>(
            std::vector<core::Color>{core::DefaultSymbolColor, core::MakeColor(255, 170, 221)});
    setObjectName("designerWindow");
    setWindowTitle("zentik2");
    setWindowIcon(widgets::ProgramIcon());
    setFixedSize(400, 400);
    widgets::PlaceOnScreen(this, {380, 160});
    SetColors(this, QColor(89, 168, 255), Qt::black);
    setFont(PixelFont(ArialUnicodeMS, 11));

    createControls();
    setTabOrderOfControls();
    setAccessibleNames();
    connectHandlers();
    refreshPreview();
    createHistoryActions();
}

// This body runs before the QWidget base destroys the child controls, so it is the last point at
// which their signals can be cut off. findChildren searches recursively and so reaches the
// controls inside the panels too.
DesignerWindow::~DesignerWindow() {
    // Destroying the controls moves the focus, and a field that tidies its text on leaving would
    // otherwise call back into this half-destroyed window.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

// Siblings stack in the order they are created, later ones on top. The preview fills the whole 400
// x 400 window and is therefore made first; created later, it would cover the controls made before
// it.
void DesignerWindow::createControls() {
    m_preview = Place(new PreviewView(this), "preview", QRect(0, 0, 400, 400));

    m_resultLabel =
        Place(new QLabel(tr("Результат:"), this), "resultLabel", QRect(8, 350, 55, 15), tr("Результат"));
    m_resultLabel->setFont(PixelFont(ArialUnicodeMS, 11));
    SetColors(m_resultLabel, Qt::black, QColor(128, 128, 128));
    // Called after the font is set, since the caption's size depends on it. The width and height
    // given to Place are replaced here.
    m_resultLabel->adjustSize();

    // The view is used twice below, for the counter's first caption and for the name field's text,
    // so that both start from the same nickname.
    const std::u16string_view startNickname = widgets::CurrentLanguage() == widgets::Language::English
                                                  ? core::EnglishStartNickname
                                                  : core::StartNickname;
    m_counterLabel = Place(new QLabel(counterCaption(startNickname.size()), this), "counterLabel",
                           QRect(8, 328, 164, 16), tr("Длина кода ника"));
    m_counterLabel->setFont(PixelFont(Verdana, 13, true));
    SetColors(m_counterLabel, Qt::black, QColor(192, 192, 192));
    m_counterLabel->adjustSize();

    m_selectionFrame = Place(new SelectionFrame(this), "selectionFrame", QRect(40, core::PreviewTop, 25, 25));
    // Stays hidden at construction; the place given above is only a starting position.
    m_selectionFrame->hide();

    // The length is passed explicitly because a string view need not end in a null character.
    m_nameEdit = Place(new QLineEdit(QString::fromUtf16(startNickname.data(), startNickname.size()), this),
                       "nameEdit", QRect(8, 40, 201, 24), tr("Введите ник"));
    m_nameEdit->setFont(PixelFont(ArialUnicodeMS, 13));
    // 45 UTF-16 units, as the slots count them. The field itself takes one unit more, so that the
    // validator sees whether its cut would split a pair, and no more, so a huge paste costs nothing.
    m_nameEdit->setMaxLength(core::MaxSymbols + 1);
    // The field is passed as the validator's parent and so deletes it; setValidator alone would
    // not take ownership.
    m_nameEdit->setValidator(new NameLengthValidator(m_nameEdit));

    // The entries stand in the same order as the panels made in createPanels, from reset to
    // special symbols. Keep the two in step when adding an operation.
    m_operationBox =
        Place(new ChoiceBox({tr("Отмена действий"), tr("Заливка цветом"), tr("Заливка градиентом"),
                             tr("Операция с символом"), tr("Стиль написания"), tr("Спец. символы zt")},
                            this),
              "operationBox", QRect(216, 40, 177, 24), tr("Выбор операции"));
    m_operationBox->setFont(PixelFont(Verdana, 13));

    createPanels();

    m_codeEdit = Place(new QLineEdit(this), "codeEdit", QRect(8, 368, 385, 24), tr("Код ника для игры"));
    // The code can still be selected and copied, but not typed into.
    m_codeEdit->setReadOnly(true);
    m_codeEdit->setFont(PixelFont(ArialUnicodeMS, 13));
    SetFieldColors(m_codeEdit, QColor(20, 20, 20), QColor(51, 51, 51));

    // Shown only after a nickname code was loaded, on the black between the counter and the code field.
    m_loadNoteLabel = Place(new QLabel(this), "loadNoteLabel", QRect(72, 350, 321, 15));
    m_loadNoteLabel->setAccessibleName(tr("Что изменено при загрузке"));
    m_loadNoteLabel->setFont(PixelFont(Verdana, 11));
    m_loadNoteLabel->setWordWrap(true);
    SetColors(m_loadNoteLabel, Qt::black, QColor(252, 195, 35));
    m_loadNoteLabel->hide();
    createLoadCodeAction();
    createFitAction();
}

// Creates an action that works by its shortcut from anywhere in the window. The window owns it, so
// the returned pointer must not be deleted by the caller.
QAction* DesignerWindow::addWindowAction(const QString& text, const char* name, const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut fires only for an action that has been added to a widget; having the window as
    // parent is not enough.
    addAction(action);
    return action;
}

// Builds the six operation panels and their contents. They share one rectangle, so just one should
// be visible at a time: each is made hidden and the first is then shown.
void DesignerWindow::createPanels() {
    const QRect panelPlace(8, 72, 385, 57);
    const auto makePanel = [&](const char* name) {
        auto* panel = Place(new QWidget(this), name, panelPlace);
        SetColors(panel, PanelColor, Qt::black);
        // Children without a font of their own inherit this one, so it is set before they are
        // created and measured.
        panel->setFont(PixelFont(Verdana, 13));
        panel->hide();
        return panel;
    };
    m_resetPanel = makePanel("resetPanel");
    m_fillPanel = makePanel("fillPanel");
    m_gradientPanel = makePanel("gradientPanel");
    m_symbolPanel = makePanel("symbolPanel");
    m_stylePanel = makePanel("stylePanel");
    m_specialSymbolsPanel = makePanel("specialSymbolsPanel");
    // Matches the operation box, whose first entry is selected when it is created.
    m_resetPanel->show();

    m_resetAllButton =
        Place(new QPushButton(tr("Отменить всё"), m_resetPanel), "resetAllButton", QRect(8, 8, 123, 17));
    m_resetAllButton->setFont(PixelFont(Verdana, 13));
    m_randomColoursButton =
        Place(new QPushButton("RandomColor", m_resetPanel), "randomColoursButton", QRect(8, 32, 123, 17));
    m_randomColoursButton->setFont(PixelFont(Verdana, 13, false, true));

    // The fill panel has to precede the gradient panel, which also styles the segment count box
    // made here.
    createFillPanel();
    createGradientPanel();
    createSymbolPanel();
    createStylePanel();
    createSpecialSymbolsPanel();
}

void DesignerWindow::createFillPanel() {
    PanelLabel(m_fillPanel, "segmentCountLabel", tr("Вариант:"), QRect(8, 6, 61, 16));
    // The second argument of tr separates these captions from equal ones in the gradient panel: "2
    // цвета" occurs in both lists and may need different translations.
    m_segmentCountBox =
        Place(new ChoiceBox({tr("1 цвет", "segments"), tr("2 цвета", "segments"), tr("3 цвета", "segments"),
                             tr("4 цвета", "segments"), tr("5 цветов", "segments")},
                            m_fillPanel),
              "segmentCountBox", QRect(8, 25, 81, 24), tr("Число сегментов заливки"));
    Place(new Bevel(m_fillPanel), "fillSeparator", QRect(96, 4, 17, 49));
    PanelLabel(m_fillPanel, "fillLabel", tr("Заливка цветом:"), QRect(120, 6, 116, 16));
    for (int k = 0; k < 5; ++k) {
        // Object names count from 1 and the array from 0. The byte array is a named variable so
        // that the pointer from constData stays valid during the call below.
        const QByteArray name = "segmentSwatch" + QByteArray::number(k + 1);
        m_segmentSwatches[static_cast<std::size_t>(k)] =
            Place(new Swatch(m_fillPanel), name.constData(), QRect(120 + 32 * k, 24, 25, 25));
        // The count box starts at one colour, so one swatch shows. The others already exist and
        // only need to be made visible.
        m_segmentSwatches[static_cast<std::size_t>(k)]->setVisible(k == 0);
    }
}

void DesignerWindow::createGradientPanel() {
    PanelLabel(m_gradientPanel, "stopCountLabel", tr("Вариант:"), QRect(8, 6, 61, 16),
               tr("Варианты градиента"));
    // A gradient needs two ends, so this list starts at two colours and entry 0 means two stops,
    // whereas entry 0 of the fill list means one segment.
    m_stopCountBox = Place(new ChoiceBox({tr("2 цвета", "stops"), tr("3 цвета", "stops"),
                                          tr("4 цвета", "stops"), tr("5 цветов", "stops")},
                                         m_gradientPanel),
                           "stopCountBox", QRect(8, 25, 81, 24), tr("Число цветов градиента"));
    Place(new Bevel(m_gradientPanel), "gradientSeparator", QRect(96, 4, 9, 49));
    PanelLabel(m_gradientPanel, "gradientLabel", tr("Заливка градиентом:"), QRect(112, 6, 145, 16));
    for (int k = 0; k < 5; ++k) {
        const QByteArray name = "stopSwatch" + QByteArray::number(k + 1);
        m_stopSwatches[static_cast<std::size_t>(k)] =
            Place(new Swatch(m_gradientPanel), name.constData(), QRect(112 + 32 * k, 24, 25, 25));
        // Two stops show at first, in line with the selected entry.
        m_stopSwatches[static_cast<std::size_t>(k)]->setVisible(k < 2);
    }
    // The fifth swatch ends at 112 + 32 * 4 + 25 = 265, which leaves 15 px before this separator.
    Place(new Bevel(m_gradientPanel), "gradientStepSeparator", QRect(280, 4, 9, 49));
    PanelLabel(m_gradientPanel, "Label1", tr("Оптимизация:"), QRect(288, 6, 96, 16),
               tr("Оптимизация градиента"));
    m_gradientStepBox =
        Place(new ChoiceBox({tr("нет"), tr("2 симв."), tr("3 симв."), tr("4 симв.")}, m_gradientPanel),
              "gradientStepBox", QRect(288, 25, 81, 24), tr("Символов одного цвета в градиенте"));
    // The segment count box belongs to the fill panel but gets its look here with the other two,
    // so createFillPanel must have run already.
    for (ChoiceBox* box : {m_segmentCountBox, m_stopCountBox, m_gradientStepBox}) {
        box->setFont(PixelFont(Verdana, 13));
        SetFieldColors(box, Qt::white);
    }
}

void DesignerWindow::createSymbolPanel() {
    PanelLabel(m_symbolPanel, "symbolNumberLabel", tr("Номер:"), QRect(8, 6, 48, 16), tr("Номер символа"));
    m_symbolNumberEdit = Place(new SpinEdit(m_symbolPanel), "symbolNumberEdit", QRect(8, 24, 81, 26),
                               tr("Номер символа для окраски"));
    m_symbolNumberEdit->setFont(PixelFont(Verdana, 13));
    SetFieldColors(m_symbolNumberEdit, Qt::white);
    Place(new Bevel(m_symbolPanel), "symbolSeparator", QRect(96, 4, 17, 49));
    PanelLabel(m_symbolPanel, "symbolColourLabel", tr("Цвет:"), QRect(120, 6, 39, 16), tr("Цвет символа"));
    m_symbolSwatch = Place(new Swatch(m_symbolPanel), "symbolSwatch", QRect(120, 24, 25, 25));
    // Holds a question mark until a colour code is put in its place.
    m_colourCodeLabel =
        PanelLabel(m_symbolPanel, "colourCodeLabel", "?", QRect(152, 28, 7, 16), tr("Код цвета символа"));
    m_colourCodeLabel->setFont(PixelFont(Verdana, 13));
    // PanelLabel measured the caption with the font the label had then; the font set since calls
    // for a new measurement.
    m_colourCodeLabel->adjustSize();
}

void DesignerWindow::createStylePanel() {
    struct BoxDesign {
        const char* name;
        QString caption;
        const char* code;
        QRect place;
        QFont font;
        QColor color;
    };
    // The order is significant: connectHandlers passes each box's position plus 1 to
    // applyStyleBox, so bold is 1 and transparent is 6. The tab order follows the same sequence.
    // Moving an entry changes which style number its box reports.
    const BoxDesign designs[] = {
        {"boldBox", tr("Жирный"), "$w", {8, 8, 97, 17}, PixelFont(Verdana, 13, true), Qt::black},
        {"italicBox", tr("Курсив"), "$i", {8, 24, 97, 17}, PixelFont(Verdana, 13, false, true), Qt::black},
        {"wideBox",
         tr("Широкий"),
         "$o",
         {128, 8, 113, 17},
         PixelFont(widgets::faces::LucidaSansUnicode, 13, true),
         Qt::black},
        {"linkBox",
         tr("Ссылка"),
         "$l",
         {248, 8, 81, 17},
         PixelFont(Verdana, 13, false, false, true),
         Qt::black},
        {"narrowBox",
         tr("Узкий"),
         "$n",
         {128, 24, 97, 17},
         PixelFont(widgets::faces::ArialNarrow, 13),
         Qt::black},
        // Wider than its designed 105 px, which the caption outgrows in the substitute of Verdana.
        {"transparentBox",
         tr("Прозрачный"),
         "$s",
         {248, 24, 129, 17},
         PixelFont(Verdana, 13),
         QColor(27, 27, 27)},
    };
    // The array member sets the number of rounds, so designs needs at least as many entries as
    // m_styleBoxes has elements.
    for (std::size_t k = 0; k < m_styleBoxes.size(); ++k) {
        const BoxDesign& design = designs[k];
        QCheckBox* box = Place(new QCheckBox(design.caption, m_stylePanel), design.name, design.place);
        box->setFont(design.font);
        // The caption's colour is set through the palette, leaving the box's other colours as they
        // were.
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, design.color);
        box->setPalette(palette);
        // A player who knows the codes from the picker's card sees which one the box writes.
        box->setToolTip(tr("%1: пишет %2").arg(design.caption, design.code));
        m_styleBoxes[k] = box;
    }
}

// Sets up the field without its text, which fillSpecialSymbols puts in later.
void DesignerWindow::createSpecialSymbolsPanel() {
    m_specialSymbolsEdit =
        Place(new QTextEdit(m_specialSymbolsPanel), "specialSymbolsEdit", QRect(0, 0, 385, 57));
    // Text entering the field is taken as plain text, without foreign fonts or colours.
    m_specialSymbolsEdit->setAcceptRichText(false);
    m_specialSymbolsEdit->setFont(PixelFont(ArialUnicodeMS, 15));
    m_specialSymbolsEdit->setFrameShape(QFrame::NoFrame);
    // The symbols stand on two long lines that are scrolled sideways. The horizontal bar is kept
    // permanently visible so that the height left for the lines stays the same.
    m_specialSymbolsEdit->setLineWrapMode(QTextEdit::NoWrap);
    m_specialSymbolsEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_specialSymbolsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_specialSymbolsEdit->setReadOnly(true);
    // Has to follow setReadOnly, which resets these flags. In the opposite order selection by
    // keyboard could be lost.
    m_specialSymbolsEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Fills the field on the first call; later calls find the document non-empty and return, so the
// function can be called whenever the text is needed.
void DesignerWindow::fillSpecialSymbols() {
    if (!m_specialSymbolsEdit->document()->isEmpty())
        return;
    const auto& lines = core::SpecialSymbolLines();
    m_specialSymbolsEdit->setPlainText(QString::fromStdU16String(lines[0]) + '\n' +
                                       QString::fromStdU16String(lines[1]));
    // Fallback fonts for some scripts have tall lines; a fixed pitch keeps both lines above the scroll bar.
    m_specialSymbolsEdit->document()->setDocumentMargin(1);
    // A line height belongs to the text's blocks, so the format is merged over the whole document
    // after the text is in. Two lines of 19 px and a margin of 1 px above and below take 40 of the
    // field's 57 px, leaving 17 for the scroll bar.
    QTextCursor all(m_specialSymbolsEdit->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat pitch;
    pitch.setLineHeight(19, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(pitch);
}

// Builds one chain through the controls of all the panels. Those on a hidden panel are skipped
// when the user presses Tab, so the order need not change with the operation. Every control listed
// must exist by now.
void DesignerWindow::setTabOrderOfControls() {
    QList<QWidget*> chain = {m_operationBox, m_segmentCountBox};
    for (int k = 1; k <= 5; ++k)
        chain.append(segmentSwatch(k));
    chain.append({m_resetAllButton, m_randomColoursButton, m_stopCountBox});
    for (int k = 1; k <= 5; ++k)
        chain.append(stopSwatch(k));
    chain.append({m_gradientStepBox, m_symbolNumberEdit, m_symbolSwatch});
    for (QCheckBox* box : m_styleBoxes)
        chain.append(box);
    chain.append({m_nameEdit, m_fitButton, m_codeEdit, m_specialSymbolsEdit});
    // setTabOrder links two widgets at a time, so the pairs are set from front to back, each
    // starting with the widget that ended the one before.
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void DesignerWindow::setAccessibleNames() {
    // Controls with a hint are named after it; captions name the rest, and these have neither.
    for (int k = 1; k <= 5; ++k) {
        // Numbered from 1, as the swatch accessors count, so a screen reader can tell the five
        // apart.
        segmentSwatch(k)->setAccessibleName(tr("Цвет сегмента %1").arg(k));
        stopSwatch(k)->setAccessibleName(tr("Цвет точки градиента %1").arg(k));
    }
    m_symbolSwatch->setAccessibleName(tr("Цвет выбранного символа"));
    m_preview->setAccessibleName(tr("Предпросмотр ника"));
    m_selectionFrame->setAccessibleName(tr("Рамка выбранного символа"));
    // Placed without a hint, the field has had no accessible name so far.
    m_specialSymbolsEdit->setAccessibleName(tr("Спецсимволы для ника"));
}

void DesignerWindow::connectHandlers() {
    // textChanged, unlike textEdited, also reports text set by code, so a nickname put in by the
    // program takes the same path as a typed one.
    connect(m_nameEdit, &QLineEdit::textChanged, this, &DesignerWindow::nameChanged);
    // Both fields replace Qt's standard context menu with showFieldMenu. The lambda captures the
    // field's pointer by value, so each connection passes its own field.
    for (QLineEdit* field : {m_nameEdit, m_codeEdit}) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& position) { showFieldMenu(field, position); });
    }
    connect(m_symbolNumberEdit, &SpinEdit::changed, this, &DesignerWindow::symbolNumberChanged);
    connect(m_operationBox, &ChoiceBox::changed, this, &DesignerWindow::showOperationPanel);
    for (std::size_t k = 0; k < m_styleBoxes.size(); ++k)
        // toggled, unlike clicked, also follows changes made by code, which the reset button relies on.
        connect(m_styleBoxes[k], &QCheckBox::toggled, this,
                [this, k] { applyStyleBox(static_cast<int>(k) + 1); });
    connect(m_resetAllButton, &QPushButton::clicked, this, &DesignerWindow::resetAll);

    connect(m_randomColoursButton, &QPushButton::clicked, this, &DesignerWindow::paintRandomColours);
    connect(m_segmentCountBox, &ChoiceBox::changed, this, &DesignerWindow::showSegmentSwatches);
    connect(m_stopCountBox, &ChoiceBox::changed, this, &DesignerWindow::showStopSwatches);
    connect(m_gradientStepBox, &ChoiceBox::changed, this, &DesignerWindow::showStopSwatches);
    // k is copied into each lambda, and the swatch and its number, from 1 to 5, go to the handler
    // together. Capturing k by reference would leave a dangling reference once the loop ends.
    for (int k = 1; k <= 5; ++k)
        connect(segmentSwatch(k), &Swatch::activated, this,
                [this, k] { pickSegmentColour(segmentSwatch(k), k); });
    for (int k = 1; k <= 5; ++k) {
        // Stop k reads its neighbours' swatches; the first has no previous stop and the fifth no next.
        Swatch* previous = k > 1 ? stopSwatch(k - 1) : nullptr;
        // The neighbours are looked up once, here, which works because the swatches are created
        // before and stay the same for the window's life. The handler must expect null at either
        // end.
        Swatch* next = k < 5 ? stopSwatch(k + 1) : nullptr;
        connect(stopSwatch(k), &Swatch::activated, this,
                [this, k, previous, next] { pickStopColour(stopSwatch(k), previous, next, k); });
    }
    connect(m_symbolSwatch, &Swatch::activated, this, &DesignerWindow::pickSymbolColour);
}

} // namespace designer
