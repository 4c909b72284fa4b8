// A fresh designer window with a scripted colour dialog, and what a test reads from it or does to it.
#pragma once

#include "designer/controls/spin_edit.h"
#include "designer/controls/swatch.h"
#include "designer/designer_window.h"
#include "designer/panels/style_panel.h"
#include "support/scripted_color_dialog.h"
#include "support/widget_driver.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <array>
#include <memory>
#include <optional>

namespace testing_support {

// What a step of the history restores, as the window shows it: the name, the code, the colour of every
// slot and the ticked style boxes.
struct ShownDesign {
    QString name;
    QString code;
    std::array<model::Color, model::MaxSymbols> colors{};
    QString boxes; // the numbers of the ticked boxes, in the styles panel's order

    bool operator==(const ShownDesign& other) const {
        return name == other.name && code == other.code && colors == other.colors && boxes == other.boxes;
    }
    bool operator!=(const ShownDesign& other) const { return !(*this == other); }
};

inline QString Describe(const ShownDesign& shown) {
    QString colors;
    for (const model::Color color : shown.colors)
        colors += QString::number(color, 16) + ' ';
    return shown.name + " | " + shown.code + " | " + colors + "| boxes " + shown.boxes;
}

// For QCOMPARE.
inline char* toString(const ShownDesign& shown) {
    return QTest::toString(Describe(shown));
}

struct DesignerFixture {
    ColorScript colors;
    std::unique_ptr<designer::DesignerWindow> window;
    // Each window keeps my looks in a folder of its own, empty until a look is saved.
    std::unique_ptr<QTemporaryDir> looksFolder;

    QString LooksPath() const { return looksFolder->filePath("looks.json"); }
    bool Open() {
        looksFolder = std::make_unique<QTemporaryDir>();
        return OpenOn(LooksPath());
    }
    // A window whose looks are in that file.
    bool OpenOn(const QString& looksPath) {
        colors = {};
        window = std::make_unique<designer::DesignerWindow>(colors.Dialog(), looksPath);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    void Close() { window.reset(); }

    template <typename Widget = QWidget> Widget* Control(const QByteArray& name) {
        return Find<Widget>(window.get(), name.constData());
    }
    QLineEdit* Name() { return Control<QLineEdit>("nameEdit"); }
    QString Code() { return Control<QLineEdit>("codeEdit")->text(); }
    QString Counter() { return Control<QLabel>("counterLabel")->text(); }
    // Style box k (1..6) in the styles panel's order, the order Tab takes them in.
    QCheckBox* Box(int k) {
        return qobject_cast<QCheckBox*>(Control<designer::StylePanel>("stylePanel")->focusChain().at(k - 1));
    }
    // Swatch k: 1..5 the fill's segments, 6..10 the gradient's stops, 11 the single symbol's.
    designer::Swatch* Swatch(int k) {
        if (k <= 5)
            return Control<designer::Swatch>("segmentSwatch" + QByteArray::number(k));
        if (k <= 10)
            return Control<designer::Swatch>("stopSwatch" + QByteArray::number(k - 5));
        return Control<designer::Swatch>("symbolSwatch");
    }
    designer::SpinEdit* Number() { return Control<designer::SpinEdit>("symbolNumberEdit"); }
    QLineEdit* NumberText() { return Number()->findChild<QLineEdit*>(); }
    const model::NickDesign& design() { return window->design(); }
    model::Color SlotColor(int i) { return design().ColorOf(i); }
    ShownDesign Shown() {
        ShownDesign shown{Name()->text(), Code(), {}, {}};
        for (int k = 1; k <= model::MaxSymbols; ++k) {
            shown.colors[static_cast<std::size_t>(k - 1)] = SlotColor(k);
            shown.boxes += k <= 6 && Box(k)->isChecked() ? QString::number(k) : QString();
        }
        return shown;
    }

    void ShowOperation(int item) { PickItem(Control<QComboBox>("operationBox"), item); }
    void SetName(const QString& text) { SelectAllAndType(Name(), text); }
    void ClickSwatch(int k) { QTest::mouseClick(Swatch(k), Qt::LeftButton); }

    // The tools as a person uses them, shared by the tests that drive many of them in turn.
    // Puts the text on the clipboard and pastes it into the name field, over all of it if asked.
    void PasteIntoName(const QString& text, bool overAll = false) {
        QApplication::clipboard()->setText(text);
        Name()->setFocus();
        if (overAll)
            QTest::keyClick(Name(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Name(), Qt::Key_V, Qt::ControlModifier);
    }
    // Loads the code from the clipboard with Ctrl+Shift+V.
    void LoadCode(const QString& code) {
        QApplication::clipboard()->setText(code);
        Name()->setFocus();
        QTest::keyClick(Name(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
    void ToggleStyleBox(int k) {
        ShowOperation(4);
        QTest::mouseClick(Box(k), Qt::LeftButton);
    }
    // The reset panel's "resetAllButton" or "randomColorsButton".
    void PressResetPanelButton(const char* name) {
        ShowOperation(0);
        QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton);
    }
    // The name, then a two-stop gradient over it from the first colour to the last.
    void PaintTwoStopGradient(const QString& name, model::Color first, model::Color last) {
        SetName(name);
        ShowOperation(2);
        colors.Accept(first);
        ClickSwatch(6);
        colors.Accept(last);
        ClickSwatch(7);
    }
    // Shows the swatch's panel and clicks it (see Swatch), the dialog answering with the colour, or
    // cancelling without one.
    void PickColor(int swatch, std::optional<model::Color> color) {
        ShowOperation(swatch <= 5 ? 1 : swatch <= 10 ? 2 : 3);
        if (color)
            colors.Accept(*color);
        else
            colors.Cancel();
        ClickSwatch(swatch);
    }
    // Keys pressed wherever the focus is, as the window's shortcuts take them.
    void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key,
                        modifiers);
    }
};

// The colour the window shows at the middle of the preview's glyph of symbol k (1..45); a full block
// ("█") covers its box, so there it is the symbol's colour.
inline QColor ShownColorOfSymbol(designer::DesignerWindow& window, int k) {
    const model::LabelRecord& glyph =
        window.design().Layout().DisplayLabels()[static_cast<std::size_t>(k - 1)];
    return window.grab().toImage().pixelColor(glyph.left + glyph.width / 2, glyph.top + 12);
}

} // namespace testing_support
