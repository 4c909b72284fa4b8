/*
 * Builds the picker's window and connects its two actions. The button runs the colour dialog and
 * writes the code of the accepted colour into the field; the link switches the window between two
 * heights, which uncovers or hides the lower part of the background picture. Each change of height
 * comes back through resizeEvent, which fits the picture's label to the window.
 */
#include "picker/form1.h"

#include "core/color.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"
#include "widgets/screen_placement.h"
#include "widgets/translations.h"

#include <QIcon>

namespace picker {

using widgets::PixelFont;

TForm1::TForm1(std::unique_ptr<widgets::ColorDialog> colorDialog, QWidget* parent)
    : QWidget(parent), m_colorDialog(std::move(colorDialog)) {
    // Button1Click uses the dialog without a check, so there has to be one from here on.
    if (!m_colorDialog)
        m_colorDialog = std::make_unique<widgets::SystemColorDialog>();
    setObjectName("Form1");
    setWindowTitle("zentik");
    setWindowIcon(widgets::ProgramIcon());
    setFixedSize(225, SmallHeight);
    widgets::PlaceOnScreen(this, {589, 187});
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(89, 168, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(PixelFont(widgets::faces::MSSansSerif, 11));

    // The picture is drawn unscaled from the top-left corner; a taller window shows more of it.
    Image1 = new QLabel(this);
    // Created before the other children, so it lies beneath them: Qt stacks later siblings on top.
    Image1->setObjectName("Image1");
    // The code card's explanations are drawn in the interface's language.
    const bool english = widgets::CurrentLanguage() == widgets::Language::English;
    // A language other than English gets the picture without a suffix.
    Image1->setPixmap(widgets::DensityPicture(english ? "picker_background_en" : "picker_background"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setGeometry(rect());

    Label1 = new LinkLabel(tr("Дополнительные функции ZT >>"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 48, 197, 13);
    Label1->setFont(PixelFont(widgets::faces::Verdana, 11));
    QPalette linkPalette = Label1->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(linkPalette);
    // Replaces the 197 by 13 size set above with the size the caption needs, so it has to follow
    // the font.
    Label1->adjustSize();

    Button1 = new QPushButton(tr("Цвет"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(8, 8, 89, 25);
    Button1->setFont(PixelFont(widgets::faces::Verdana, 11));
    Button1->setCursor(Qt::PointingHandCursor);

    Edit1 = new QLineEdit(tr("код"), this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(104, 8, 97, 24);
    Edit1->setFont(PixelFont(widgets::faces::Verdana, 13));

    // The chain is field, button, link, unlike the order of creation. The second call continues
    // from the button, so the calls stay in this order.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Label1);
    Edit1->setAccessibleName(tr("Код цвета"));
    Image1->setAccessibleName(tr("Коды оформления"));
    Edit1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Label1, &LinkLabel::Click, this, &TForm1::Label1Click);
}

// Image1 is used unchecked; Qt holds back the resize event of a hidden window, so the one caused
// by setFixedSize in the constructor arrives after Image1 exists.
void TForm1::resizeEvent(QResizeEvent* event) {
    Image1->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// When Execute returns false the field keeps its text.
void TForm1::Button1Click() {
    if (m_colorDialog->Execute(this))
        Edit1->setText(QString::fromStdString(core::ColorCode(m_colorDialog->Color())));
}

// A height of 82 becomes 300, and 300 becomes 82 again. The width is passed on unchanged because
// setFixedSize fixes both.
void TForm1::Label1Click() {
    setFixedSize(width(), height() == SmallHeight ? LargeHeight : SmallHeight);
}

} // namespace picker
