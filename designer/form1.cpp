// The designer's window as designed: its controls, their places, looks, tab order and wiring.
#include "designer/form1.h"

#include "core/special_symbols.h"
#include "designer/name_length_validator.h"
#include "designer/preview_view.h"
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

// Builds a fixed-size window by hand: each control is placed at pixel coordinates, owned by its
// parent widget and kept in a member when later code needs it. The constructor creates the
// controls, chains them for the Tab key, names them for screen readers and only then connects
// their signals, so the values set while building reach no handler. Six operation panels share one
// rectangle and one is visible at a time. The colour swatches sit in a single array split by
// position: 0 to 4 for fill segments, 5 to 9 for gradient stops and 10 for the single symbol.
const QColor PanelColor(53, 53, 53);
using widgets::faces::ArialUnicodeMS;
using widgets::faces::Verdana;

// Gives a new control its object name and rectangle and returns it with its own type, so creation,
// placing and assignment to a member fit in one expression. The control must already have its
// parent, since the rectangle is relative to it.
template <typename Control>
Control* Place(Control* control, const char* name, const QRect& place, const QString& hint = {}) {
    control->setObjectName(name);
    control->setGeometry(place);
    // A hint serves as both tooltip and accessible name. Without one neither is touched, so a
    // button or check box is still announced by its caption.
    if (!hint.isEmpty()) {
        control->setToolTip(hint);
        control->setAccessibleName(hint);
    }
    return control;
}

// Background and text of a window, panel or label.
void SetColors(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this flag the background
    // set above would not show.
    widget->setAutoFillBackground(true);
}

// Background and text of an edit field.
void SetFieldColors(QWidget* widget, const QColor& background, const QColor& text = Qt::black) {
    // Edit fields and lists paint with Base and Text, not with the Window and WindowText roles
    // that SetColors changes, hence a separate helper.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

// Labels size themselves to their caption, from the designed top-left corner.
QLabel* PanelLabel(QWidget* panel, const char* name, const QString& caption, const QRect& place,
                   const QString& hint = {}) {
    QLabel* label = Place(new QLabel(caption, panel), name, place, hint);
    // Only the corner of the given rectangle survives: the width and height are recomputed from
    // the caption and the font the label inherits from its panel. A label given another font
    // afterwards must be adjusted again, as LabelCode is.
    label->adjustSize();
    return label;
}

} // namespace

// Takes ownership of the dialog passed in, which lets a caller substitute its own colour picker,
// and builds the whole window in an order the later steps depend on.
TForm1::TForm1(std::unique_ptr<widgets::ColorDialog> colorDialog, QWidget* parent)
    : QWidget(parent), m_colorDialog(std::move(colorDialog)) {
    // The member is tested, not the parameter, which has been moved from by now.
    if (!m_colorDialog)
        m_colorDialog = std::make_unique<widgets::SystemColorDialog>(
            std::vector<core::Color>{core::DefaultSymbolColor, core::MakeColor(255, 170, 221)});
    setObjectName("Form1");
    setWindowTitle("zentik2");
    setWindowIcon(widgets::ProgramIcon());
    // There is no layout to rearrange the controls, so the size is locked to the 400 by 400 area
    // their coordinates were chosen for.
    setFixedSize(400, 400);
    widgets::PlaceOnScreen(this, {380, 160});
    SetColors(this, QColor(89, 168, 255), Qt::black);
    setFont(PixelFont(ArialUnicodeMS, 11));

    // This order matters: the tab chain, the accessible names and the connections all use pointers
    // that CreateControls fills in. Connecting last also keeps the initial texts and choices from
    // running the change handlers.
    CreateControls();
    SetTabOrder();
    SetAccessibleNames();
    ConnectHandlers();
    FormCreate();
    CreateHistoryActions();
}

// The loop must run here, in the destructor's body: the base class deletes the child controls only
// after this class's own members are gone, and a signal arriving then would reach handlers that
// use them. It covers nested controls too, and the lambda connections, because those were made
// with this window as their context.
TForm1::~TForm1() {
    // Destroying the controls moves the focus, and a field that tidies its text on leaving would
    // otherwise call back into this half-destroyed window.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

// Creation order is also stacking order among the window's direct children: a later one lies above
// an earlier one.
void TForm1::CreateControls() {
    // Covers the whole window, so it has to be created first; made later, it would lie over the
    // controls created before it and take their mouse clicks.
    Image1 = Place(new PreviewView(this), "Image1", QRect(0, 0, 400, 400));

    LabelResult =
        Place(new QLabel(tr("Результат:"), this), "LabelResult", QRect(8, 350, 55, 15), tr("Результат"));
    LabelResult->setFont(PixelFont(ArialUnicodeMS, 11));
    SetColors(LabelResult, Qt::black, QColor(128, 128, 128));
    LabelResult->adjustSize();

    const std::u16string_view startNickname = widgets::CurrentLanguage() == widgets::Language::English
                                                  ? core::EnglishStartNickname
                                                  : core::StartNickname;
    // The first caption counts the bare start nickname in UTF-16 units. Every refresh replaces it
    // with the length of the generated code, which also includes the colour and style codes.
    LabelLimited = Place(new QLabel(CounterCaption(startNickname.size()), this), "LabelLimited",
                         QRect(8, 328, 164, 16), tr("Длина кода ника"));
    LabelLimited->setFont(PixelFont(Verdana, 13, true));
    SetColors(LabelLimited, Qt::black, QColor(192, 192, 192));
    LabelLimited->adjustSize();

    // Shown only while the single-symbol operation is active; a refresh moves it along the
    // preview, so only its top and size are lasting here.
    RamkaSymbol = Place(new SelectionFrame(this), "RamkaSymbol", QRect(40, core::PreviewTop, 25, 25));
    RamkaSymbol->hide();

    // The length is passed along with the pointer because a string view need not end in a zero.
    TntEditName = Place(new QLineEdit(QString::fromUtf16(startNickname.data(), startNickname.size()), this),
                        "TntEditName", QRect(8, 40, 201, 24), tr("Введите ник"));
    TntEditName->setFont(PixelFont(ArialUnicodeMS, 13));
    // 45 UTF-16 units, as the slots count them. The field itself takes one unit more, so that the
    // validator sees whether its cut would split a pair, and no more, so a huge paste costs nothing.
    TntEditName->setMaxLength(core::MaxSymbols + 1);
    // The field does not take ownership of its validator, so the field is made its parent to have
    // it deleted with it.
    TntEditName->setValidator(new NameLengthValidator(TntEditName));

    // The position of an entry selects the panel: 0 is reset, 1 fill, 2 gradient, 3 single symbol,
    // 4 styles and 5 special symbols. Reordering or inserting entries means changing the operation
    // switch to match.
    ChoiceOperation =
        Place(new ChoiceBox({tr("Отмена действий"), tr("Заливка цветом"), tr("Заливка градиентом"),
                             tr("Операция с символом"), tr("Стиль написания"), tr("Спец. символы zt")},
                            this),
              "ChoiceOperation", QRect(216, 40, 177, 24), tr("Выбор операции"));
    ChoiceOperation->setFont(PixelFont(Verdana, 13));

    CreatePanels();

    TntEditCode = Place(new QLineEdit(this), "TntEditCode", QRect(8, 368, 385, 24), tr("Код ника для игры"));
    TntEditCode->setReadOnly(true);
    TntEditCode->setFont(PixelFont(ArialUnicodeMS, 13));
    SetFieldColors(TntEditCode, QColor(20, 20, 20), QColor(51, 51, 51));

    // Shown only after a nickname code was loaded, on the black between the counter and the code field.
    LabelLoadNote = Place(new QLabel(this), "LabelLoadNote", QRect(72, 350, 321, 15));
    // Named directly and not through a hint, which would also have given the note a tooltip.
    LabelLoadNote->setAccessibleName(tr("Что изменено при загрузке"));
    LabelLoadNote->setFont(PixelFont(Verdana, 11));
    LabelLoadNote->setWordWrap(true);
    SetColors(LabelLoadNote, Qt::black, QColor(252, 195, 35));
    LabelLoadNote->hide();
    CreateLoadCodeAction();
    // Must come before the tab order is set, since the chain includes ButtonFitCode.
    CreateFitAction();
}

QAction* TForm1::AddWindowAction(const QString& text, const char* name, const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget; being the action's parent
    // settles its lifetime, not this.
    addAction(action);
    return action;
}

void TForm1::CreatePanels() {
    const QRect panelPlace(8, 72, 385, 57);
    // The font and colours are set on the panel before its children exist, so labels made later
    // inherit them and are measured in the right font. Each panel is hidden explicitly, so that
    // showing the window does not reveal all six on top of each other.
    const auto makePanel = [&](const char* name) {
        auto* panel = Place(new QWidget(this), name, panelPlace);
        SetColors(panel, PanelColor, Qt::black);
        panel->setFont(PixelFont(Verdana, 13));
        panel->hide();
        return panel;
    };
    PanelDelOperation = makePanel("PanelDelOperation");
    PanelPaintColor = makePanel("PanelPaintColor");
    PanelPaintGradient = makePanel("PanelPaintGradient");
    PanelTochechnaya = makePanel("PanelTochechnaya");
    PanelStyles = makePanel("PanelStyles");
    PanelSymbols = makePanel("PanelSymbols");
    // Matches entry 0 of the operation list; the panel appears together with the window.
    PanelDelOperation->show();

    ButtonDelAll =
        Place(new QPushButton(tr("Отменить всё"), PanelDelOperation), "ButtonDelAll", QRect(8, 8, 123, 17));
    ButtonDelAll->setFont(PixelFont(Verdana, 13));
    ButtonRandomColor =
        Place(new QPushButton("RandomColor", PanelDelOperation), "ButtonRandomColor", QRect(8, 32, 123, 17));
    ButtonRandomColor->setFont(PixelFont(Verdana, 13, false, true));

    // The fill panel has to be built before the gradient panel, whose method also styles
    // ChoiceVariable1.
    CreatePaintColorPanel();
    CreatePaintGradientPanel();
    CreateTochechnayaPanel();
    CreateStylesPanel();
    CreateSymbolsPanel();
}

void TForm1::CreatePaintColorPanel() {
    PanelLabel(PanelPaintColor, "Label91", tr("Вариант:"), QRect(8, 6, 61, 16));
    // The second argument of tr tells translators which list a caption belongs to: "2 цвета"
    // occurs here and among the gradient's variants, and the two may need different wording.
    ChoiceVariable1 =
        Place(new ChoiceBox({tr("1 цвет", "segments"), tr("2 цвета", "segments"), tr("3 цвета", "segments"),
                             tr("4 цвета", "segments"), tr("5 цветов", "segments")},
                            PanelPaintColor),
              "ChoiceVariable1", QRect(8, 25, 81, 24), tr("Число сегментов заливки"));
    Place(new Bevel(PanelPaintColor), "Bevel1", QRect(96, 4, 17, 49));
    PanelLabel(PanelPaintColor, "Label92", tr("Заливка цветом:"), QRect(120, 6, 116, 16));
    // All five swatches are created at once and later only shown or hidden. They stand 32 pixels
    // apart, so the fifth starts at 120 + 32 * 4 = 248. Only the first is visible, to agree with
    // the one-colour variant.
    for (int k = 0; k < 5; ++k) {
        const QByteArray name = "Shape" + QByteArray::number(k + 1);
        Shapes[static_cast<std::size_t>(k)] =
            Place(new Swatch(PanelPaintColor), name.constData(), QRect(120 + 32 * k, 24, 25, 25));
        Shapes[static_cast<std::size_t>(k)]->setVisible(k == 0);
    }
}

void TForm1::CreatePaintGradientPanel() {
    PanelLabel(PanelPaintGradient, "Label93", tr("Вариант:"), QRect(8, 6, 61, 16), tr("Варианты градиента"));
    ChoiceVariable2 = Place(new ChoiceBox({tr("2 цвета", "stops"), tr("3 цвета", "stops"),
                                           tr("4 цвета", "stops"), tr("5 цветов", "stops")},
                                          PanelPaintGradient),
                            "ChoiceVariable2", QRect(8, 25, 81, 24), tr("Число цветов градиента"));
    Place(new Bevel(PanelPaintGradient), "Bevel2", QRect(96, 4, 9, 49));
    PanelLabel(PanelPaintGradient, "Label94", tr("Заливка градиентом:"), QRect(112, 6, 145, 16));
    // Stops occupy positions 5 to 9 of the shared array but are named from one, Shape6 to Shape10.
    // A gradient needs two colours at least, so positions 5 and 6 start visible. The last swatch
    // spans 240 to 264, clear of the divider at 280.
    for (int k = 5; k < 10; ++k) {
        const QByteArray name = "Shape" + QByteArray::number(k + 1);
        Shapes[static_cast<std::size_t>(k)] =
            Place(new Swatch(PanelPaintGradient), name.constData(), QRect(112 + 32 * (k - 5), 24, 25, 25));
        Shapes[static_cast<std::size_t>(k)]->setVisible(k < 7);
    }
    Place(new Bevel(PanelPaintGradient), "Bevel4", QRect(280, 4, 9, 49));
    PanelLabel(PanelPaintGradient, "Label1", tr("Оптимизация:"), QRect(288, 6, 96, 16),
               tr("Оптимизация градиента"));
    GradientOptimized =
        Place(new ChoiceBox({tr("нет"), tr("2 симв."), tr("3 симв."), tr("4 симв.")}, PanelPaintGradient),
              "GradientOptimized", QRect(288, 25, 81, 24), tr("Символов одного цвета в градиенте"));
    // ChoiceVariable1 belongs to the fill panel and is styled here with the other two, so it must
    // already exist.
    for (ChoiceBox* box : {ChoiceVariable1, ChoiceVariable2, GradientOptimized}) {
        box->setFont(PixelFont(Verdana, 13));
        SetFieldColors(box, Qt::white);
    }
}

void TForm1::CreateTochechnayaPanel() {
    PanelLabel(PanelTochechnaya, "Label95", tr("Номер:"), QRect(8, 6, 48, 16), tr("Номер символа"));
    EditNumSymbol = Place(new SpinEdit(PanelTochechnaya), "EditNumSymbol", QRect(8, 24, 81, 26),
                          tr("Номер символа для окраски"));
    EditNumSymbol->setFont(PixelFont(Verdana, 13));
    SetFieldColors(EditNumSymbol, Qt::white);
    Place(new Bevel(PanelTochechnaya), "Bevel3", QRect(96, 4, 17, 49));
    PanelLabel(PanelTochechnaya, "Label96", tr("Цвет:"), QRect(120, 6, 39, 16), tr("Цвет символа"));
    Shapes[10] = Place(new Swatch(PanelTochechnaya), "Shape11", QRect(120, 24, 25, 25));
    // The question mark stands until a symbol colour is picked; its code then replaces it and the
    // label is resized.
    LabelCode =
        PanelLabel(PanelTochechnaya, "LabelCode", "?", QRect(152, 28, 7, 16), tr("Код цвета символа"));
    LabelCode->setFont(PixelFont(Verdana, 13));
    LabelCode->adjustSize();
}

void TForm1::CreateStylesPanel() {
    struct BoxDesign {
        const char* name;
        QString caption;
        const char* code;
        QRect place;
        QFont font;
        QColor color;
    };
    // The rows follow the order of the style flags: bold, italic, wide, link, narrow, transparent.
    // A box is tied to its flag by position alone, so swapping two rows would make each box switch
    // the other's style.
    const BoxDesign designs[] = {
        {"CheckBox1", tr("Жирный"), "$w", {8, 8, 97, 17}, PixelFont(Verdana, 13, true), Qt::black},
        {"CheckBox2", tr("Курсив"), "$i", {8, 24, 97, 17}, PixelFont(Verdana, 13, false, true), Qt::black},
        {"CheckBox3",
         tr("Широкий"),
         "$o",
         {128, 8, 113, 17},
         PixelFont(widgets::faces::LucidaSansUnicode, 13, true),
         Qt::black},
        {"CheckBox4",
         tr("Ссылка"),
         "$l",
         {248, 8, 81, 17},
         PixelFont(Verdana, 13, false, false, true),
         Qt::black},
        {"CheckBox5",
         tr("Узкий"),
         "$n",
         {128, 24, 97, 17},
         PixelFont(widgets::faces::ArialNarrow, 13),
         Qt::black},
        // Wider than its designed 105 px, which the caption outgrows in the substitute of Verdana.
        {"CheckBox6", tr("Прозрачный"), "$s", {248, 24, 129, 17}, PixelFont(Verdana, 13), QColor(27, 27, 27)},
    };
    // The array of boxes sets the count, so the table above needs a row for each of its elements.
    for (std::size_t k = 0; k < CheckBoxes.size(); ++k) {
        const BoxDesign& design = designs[k];
        QCheckBox* box = Place(new QCheckBox(design.caption, PanelStyles), design.name, design.place);
        box->setFont(design.font);
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, design.color);
        box->setPalette(palette);
        // A player who knows the codes from the picker's card sees which one the box writes.
        box->setToolTip(tr("%1: пишет %2").arg(design.caption, design.code));
        CheckBoxes[k] = box;
    }
}

// Leaves the list empty; FillSpecialSymbols adds the text when the panel is first opened.
void TForm1::CreateSymbolsPanel() {
    TntMemoSymbols = Place(new QTextEdit(PanelSymbols), "TntMemoSymbols", QRect(0, 0, 385, 57));
    TntMemoSymbols->setAcceptRichText(false);
    TntMemoSymbols->setFont(PixelFont(ArialUnicodeMS, 15));
    TntMemoSymbols->setFrameShape(QFrame::NoFrame);
    TntMemoSymbols->setLineWrapMode(QTextEdit::NoWrap);
    TntMemoSymbols->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TntMemoSymbols->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TntMemoSymbols->setReadOnly(true);
    // Has to follow setReadOnly, which resets the interaction flags and would drop selection by
    // keyboard.
    TntMemoSymbols->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TForm1::FillSpecialSymbols() {
    // Runs each time the panel is opened, but only the first call finds the document empty and
    // does the work.
    if (!TntMemoSymbols->document()->isEmpty())
        return;
    const auto& lines = core::SpecialSymbolLines();
    TntMemoSymbols->setPlainText(QString::fromStdU16String(lines[0]) + '\n' +
                                 QString::fromStdU16String(lines[1]));
    // Fallback fonts for some scripts have tall lines; a fixed pitch keeps both lines above the scroll bar.
    TntMemoSymbols->document()->setDocumentMargin(1);
    // The line height is a property of existing paragraphs, so it is applied after the text is
    // set, across both lines. Two lines of 19 pixels and a margin of 1 above and below take 40 of
    // the field's 57 pixels, leaving 17 for the scroll bar.
    QTextCursor all(TntMemoSymbols->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat pitch;
    pitch.setLineHeight(19, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(pitch);
}

// The chain runs through the controls of all the panels; Tab skips those that are hidden, so one
// fixed order serves every operation.
void TForm1::SetTabOrder() {
    QList<QWidget*> chain = {ChoiceOperation, ChoiceVariable1};
    for (int k = 1; k <= 5; ++k)
        chain.append(Shape(k));
    chain.append({ButtonDelAll, ButtonRandomColor, ChoiceVariable2});
    for (int k = 6; k <= 10; ++k)
        chain.append(Shape(k));
    chain.append({GradientOptimized, EditNumSymbol, Shape(11)});
    for (QCheckBox* box : CheckBoxes)
        chain.append(box);
    chain.append({TntEditName, ButtonFitCode, TntEditCode, TntMemoSymbols});
    // Links neighbours from front to back, as setTabOrder expects: a to b, then b to c.
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

// Runs after the controls are placed, so a name set here replaces one taken from a hint.
void TForm1::SetAccessibleNames() {
    // Controls with a hint are named after it; captions name the rest, and these have neither.
    for (int k = 1; k <= 5; ++k) {
        Shape(k)->setAccessibleName(tr("Цвет сегмента %1").arg(k));
        Shape(k + 5)->setAccessibleName(tr("Цвет точки градиента %1").arg(k));
    }
    Shape(11)->setAccessibleName(tr("Цвет выбранного символа"));
    Image1->setAccessibleName(tr("Предпросмотр ника"));
    RamkaSymbol->setAccessibleName(tr("Рамка выбранного символа"));
    TntMemoSymbols->setAccessibleName(tr("Спецсимволы для ника"));
}

void TForm1::ConnectHandlers() {
    // textChanged also follows text set by code, not just typing, so a nickname put into the field
    // by the program refreshes the preview too.
    connect(TntEditName, &QLineEdit::textChanged, this, &TForm1::TntEditNameChange);
    for (QLineEdit* field : {TntEditName, TntEditCode}) {
        // Makes the field emit a request in place of opening its standard menu. The position is in
        // the field's own coordinates, so the handler is given the field as well.
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& position) { ShowContextMenuWithLoadCode(field, position); });
    }
    connect(EditNumSymbol, &SpinEdit::Change, this, &TForm1::EditNumSymbolChange);
    connect(ChoiceOperation, &ChoiceBox::Change, this, &TForm1::ChoiceOperationChange);
    // Boxes are numbered from 1 for the handler: CheckBoxes[0] calls CheckBoxClick(1).
    for (std::size_t k = 0; k < CheckBoxes.size(); ++k)
        // toggled, unlike clicked, also follows changes made by code, which the reset button relies on.
        connect(CheckBoxes[k], &QCheckBox::toggled, this,
                [this, k] { CheckBoxClick(static_cast<int>(k) + 1); });
    connect(ButtonDelAll, &QPushButton::clicked, this, &TForm1::ButtonDelAllClick);

    connect(ButtonRandomColor, &QPushButton::clicked, this, &TForm1::ButtonRandomColorClick);
    connect(ChoiceVariable1, &ChoiceBox::Change, this, &TForm1::ChoiceVariable1Change);
    connect(ChoiceVariable2, &ChoiceBox::Change, this, &TForm1::ChoiceVariable2Change);
    // Changing the optimisation runs the same handler as changing the number of stops.
    connect(GradientOptimized, &ChoiceBox::Change, this, &TForm1::ChoiceVariable2Change);
    for (int k = 1; k <= 5; ++k)
        connect(Shape(k), &Swatch::MouseUp, this, [this, k] { PickFillColor(Shape(k), k); });
    for (int k = 1; k <= 5; ++k) {
        // Stop k reads its neighbours' swatches; the first has no previous stop and the fifth no next.
        Swatch* previous = k > 1 ? Shape(k + 4) : nullptr;
        // Stop k is Shape(k + 5), so its neighbours are k + 4 and k + 6: stop 2 is Shape(7),
        // between Shape(6) and Shape(8). Without the null ends, stop 1 would take the last fill
        // swatch, Shape(5), as a neighbour, and stop 5 the symbol's swatch, Shape(11).
        Swatch* next = k < 5 ? Shape(k + 6) : nullptr;
        connect(Shape(k + 5), &Swatch::MouseUp, this,
                [this, k, previous, next] { PickGradientColor(Shape(k + 5), previous, next, k); });
    }
    connect(Shape(11), &Swatch::MouseUp, this, &TForm1::Shape11MouseUp);
}

} // namespace designer
