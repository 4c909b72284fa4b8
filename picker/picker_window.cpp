/*
 * Lays out the picker's window by hand at a fixed size and connects the button and the link to
 * their slots. Picking a colour waits for the dialog's answer and then fills the code field.
 * Toggling the card only changes the window's height; resizeEvent then stretches the picture's
 * label over the new area, so more or less of the picture shows.
 */
#include "picker/picker_window.h"

#include "core/color.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"
#include "widgets/screen_placement.h"
#include "widgets/translations.h"

#include <QIcon>

namespace picker {

using widgets::PixelFont;

PickerWindow::PickerWindow(std::unique_ptr<widgets::ColorDialog> colorDialog, QWidget* parent)
    : QWidget(parent), m_colorDialog(std::move(colorDialog)) {
    // Keeps the pointer set for the window's whole life, since pickColour calls through it
    // unchecked.
    if (!m_colorDialog)
        m_colorDialog = std::make_unique<widgets::SystemColorDialog>();
    setObjectName("pickerWindow");
    setWindowTitle("zentik");
    setWindowIcon(widgets::ProgramIcon());
    setFixedSize(225, SmallHeight);
    widgets::PlaceOnScreen(this, {589, 187});
    // The palette is copied, changed in one role and set back, so the other roles keep their
    // values.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(89, 168, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(PixelFont(widgets::faces::MSSansSerif, 11));

    // The picture is drawn unscaled from the top-left corner; a taller window shows more of it.
    m_card = new QLabel(this);
    // The label covers the whole window, so it has to be created before the other children: later
    // siblings are stacked above it and stay visible and clickable.
    m_card->setObjectName("card");
    // The code card's explanations are drawn in the interface's language.
    const bool english = widgets::CurrentLanguage() == widgets::Language::English;
    // The choice is made once, here; a later change of language would not swap the picture.
    m_card->setPixmap(widgets::DensityPicture(english ? "picker_background_en" : "picker_background"));
    m_card->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_card->setGeometry(rect());

    m_cardLink = new LinkLabel(tr("More ZT functions >>"), this);
    m_cardLink->setObjectName("cardLink");
    m_cardLink->setGeometry(8, 48, 197, 13);
    m_cardLink->setFont(PixelFont(widgets::faces::Verdana, 11));
    QPalette linkPalette = m_cardLink->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::white);
    m_cardLink->setPalette(linkPalette);
    // Shrinks or widens the link to its caption in the font just set; of the geometry above only
    // the position remains.
    m_cardLink->adjustSize();

    m_colourButton = new QPushButton(tr("Colour"), this);
    m_colourButton->setObjectName("colourButton");
    m_colourButton->setGeometry(8, 8, 89, 25);
    m_colourButton->setFont(PixelFont(widgets::faces::Verdana, 11));
    m_colourButton->setCursor(Qt::PointingHandCursor);

    m_codeEdit = new QLineEdit(tr("code"), this);
    m_codeEdit->setObjectName("codeEdit");
    m_codeEdit->setGeometry(104, 8, 97, 24);
    m_codeEdit->setFont(PixelFont(widgets::faces::Verdana, 13));

    // Tab goes from the field to the button and then to the link, though they were created in the
    // reverse order. Each call links one pair, so the second has to start where the first ended.
    setTabOrder(m_codeEdit, m_colourButton);
    setTabOrder(m_colourButton, m_cardLink);
    m_codeEdit->setAccessibleName(tr("Colour code"));
    m_card->setAccessibleName(tr("Formatting codes"));
    m_codeEdit->setFocus();

    connect(m_colourButton, &QPushButton::clicked, this, &PickerWindow::pickColour);
    connect(m_cardLink, &LinkLabel::activated, this, &PickerWindow::toggleCard);
}

// Runs after toggleCard too: going from 82 to 300 makes the label 300 high, and the picture shows
// that much further down.
void PickerWindow::resizeEvent(QResizeEvent* event) {
    m_card->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// Execute's result decides: if it is false, neither the dialog's colour nor the field is touched.
void PickerWindow::pickColour() {
    if (m_colorDialog->Execute(this))
        m_codeEdit->setText(QString::fromStdString(core::ColorCode(m_colorDialog->Color())));
}

// The current height is the only record of whether the card is shown, so setting some other height
// elsewhere would make the next click collapse the window to 82.
void PickerWindow::toggleCard() {
    setFixedSize(width(), height() == SmallHeight ? LargeHeight : SmallHeight);
}

} // namespace picker
