/*
 * Builds the picker's window, with a picture underneath and a link, a button and a code field on
 * top. The button opens the colour dialog, whose answer arrives through a callback that fills the
 * field. The link changes the window's fixed height, and the resize event that follows fits the
 * picture's label to it. The window owns its dialog, and the child widgets belong to the window
 * through Qt's parent links.
 */
#include "picker/picker_window.h"

#include "model/color.h"
#include "shared_ui/focus_ring.h"
#include "shared_ui/fonts.h"
#include "shared_ui/pictures.h"
#include "shared_ui/screen_placement.h"
#include "shared_ui/translations.h"

#include <QIcon>

namespace picker {

using shared_ui::pixelFont;

PickerWindow::PickerWindow(std::unique_ptr<shared_ui::ColorDialog> colorDialog, QWidget* parent)
    : QWidget(parent), m_colorDialog(std::move(colorDialog)) {
    // A caller may pass its own dialog, such as a scripted one; with none, the platform's is made,
    // so pickColor can rely on the pointer.
    if (!m_colorDialog)
        m_colorDialog = std::make_unique<shared_ui::SystemColorDialog>();
    setObjectName("pickerWindow");
    setWindowTitle("zentik");
    setWindowIcon(shared_ui::programIcon());
    setFixedSize(225, SmallHeight);
    shared_ui::placeOnScreen(this, {589, 187});
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(89, 168, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(pixelFont(shared_ui::faces::MSSansSerif, 11));

    // The picture is drawn unscaled from the top-left corner; a taller window shows more of it.
    m_card = new QLabel(this);
    // As the first child it lies at the bottom of the stack; created later, it would cover the
    // controls and take their clicks.
    m_card->setObjectName("card");
    // The code card's explanations are drawn in the interface's language.
    const bool russian = shared_ui::currentLanguage() == shared_ui::Language::Russian;
    // A language other than Russian gets the English picture, in line with the English source
    // texts given to tr().
    m_card->setPixmap(shared_ui::densityPicture(russian ? "picker_background" : "picker_background_en"));
    m_card->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_card->setGeometry(rect());

    m_cardLink = new LinkLabel(tr("More ZT functions >>"), this);
    m_cardLink->setObjectName("cardLink");
    m_cardLink->setGeometry(8, 48, 197, 13);
    m_cardLink->setFont(pixelFont(shared_ui::faces::Verdana, 11));
    QPalette linkPalette = m_cardLink->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::white);
    m_cardLink->setPalette(linkPalette);
    // Has to come after the font and caption are set, as it sizes the link from them; a longer
    // translation therefore widens the link instead of being cut at 197 pixels.
    m_cardLink->adjustSize();

    m_colorButton = new QPushButton(tr("Colour"), this);
    m_colorButton->setObjectName("colorButton");
    m_colorButton->setGeometry(8, 8, 89, 25);
    m_colorButton->setFont(pixelFont(shared_ui::faces::Verdana, 11));
    m_colorButton->setCursor(Qt::PointingHandCursor);
    // White, as the link below it: the window's light blue would not show against itself.
    new shared_ui::FocusRing(m_colorButton, Qt::white, 3);

    m_codeEdit = new QLineEdit(tr("code"), this);
    m_codeEdit->setObjectName("codeEdit");
    m_codeEdit->setGeometry(104, 8, 97, 24);
    m_codeEdit->setFont(pixelFont(shared_ui::faces::Verdana, 13));

    // The tab order is field, button, link. It is set explicitly because it would otherwise follow
    // creation, which starts with the link.
    setTabOrder(m_codeEdit, m_colorButton);
    setTabOrder(m_colorButton, m_cardLink);
    m_codeEdit->setAccessibleName(tr("Colour code"));
    m_card->setAccessibleName(tr("Formatting codes"));
    // Typing and copying start in the field, which gets the focus once the window is active.
    m_codeEdit->setFocus();

    connect(m_colorButton, &QPushButton::clicked, this, &PickerWindow::pickColor);
    connect(m_cardLink, &LinkLabel::activated, this, &PickerWindow::toggleCard);
}

// Needs m_card. The first resize event is delivered when the window is shown, after the
// constructor has made the label.
void PickerWindow::resizeEvent(QResizeEvent* event) {
    m_card->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void PickerWindow::pickColor() {
    // open() may return before the user has answered, so the colour is read inside the callback;
    // read after the call, it could still be the previous one. A refused dialog leaves the field
    // as it was.
    m_colorDialog->open(this, [this](bool accepted) {
        if (accepted)
            m_codeEdit->setText(QString::fromStdString(model::ColorCode(m_colorDialog->color())));
    });
}

// Works from the height alone: 82 gives 300, anything else gives 82. No separate flag has to be
// kept in step.
void PickerWindow::toggleCard() {
    setFixedSize(width(), height() == SmallHeight ? LargeHeight : SmallHeight);
}

} // namespace picker
