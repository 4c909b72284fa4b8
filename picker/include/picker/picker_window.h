// The colour code picker's window: a button, the code field and the link to the code card.
#pragma once

#include "picker/link_label.h"
#include "shared_ui/color_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace picker {

// Client heights with the code card hidden and shown.
constexpr int SmallHeight = 82;
constexpr int LargeHeight = 300;

class PickerWindow : public QWidget {
    Q_OBJECT
public:
    // The dialog defaults to the platform's own, with no preset custom colours.
    explicit PickerWindow(std::unique_ptr<shared_ui::ColorDialog> colorDialog = nullptr,
                          QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the code of the colour picked in the dialog.
    void pickColor();
    // Shows or hides the card of the formatting codes below.
    void toggleCard();

    QLabel* m_card = nullptr; // the background picture, which holds the code card
    QPushButton* m_colorButton = nullptr;
    QLineEdit* m_codeEdit = nullptr;
    LinkLabel* m_cardLink = nullptr;

    std::unique_ptr<shared_ui::ColorDialog> m_colorDialog;
};

} // namespace picker
