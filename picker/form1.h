// The colour code picker's window: a button, the code field and the link to the code card.
#pragma once

#include "picker/link_label.h"
#include "widgets/application.h"
#include "widgets/color_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace picker {

inline constexpr widgets::ProgramIdentity Identity{"Zentik", "org.zentik.Zentik", "zentik"};

// Client heights with the code card hidden and shown.
constexpr int SmallHeight = 82;
constexpr int LargeHeight = 300;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The dialog defaults to the platform's own, with no preset custom colours.
    explicit TForm1(std::unique_ptr<widgets::ColorDialog> colorDialog = nullptr, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    LinkLabel* Label1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Button1Click();
    void Label1Click();

    std::unique_ptr<widgets::ColorDialog> m_colorDialog;
};

} // namespace picker
