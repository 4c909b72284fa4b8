// A fresh designer window with a scripted colour dialog, and what a test reads from it or does to it.
#pragma once

#include "designer/form1.h"
#include "support/scripted_color_dialog.h"
#include "support/widget_driver.h"

#include <QTest>

#include <memory>

namespace testing_support {

struct DesignerFixture {
    ColorScript colors;
    std::unique_ptr<designer::TForm1> form;

    bool Open() {
        colors = {};
        form = std::make_unique<designer::TForm1>(colors.Dialog());
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    void Close() { form.reset(); }

    template <typename Widget = QWidget> Widget* Control(const QByteArray& name) {
        return Find<Widget>(form.get(), name.constData());
    }
    QLineEdit* Name() { return Control<QLineEdit>("TntEditName"); }
    QString Code() { return Control<QLineEdit>("TntEditCode")->text(); }
    QString Counter() { return Control<QLabel>("LabelLimited")->text(); }
    QCheckBox* Box(int k) { return Control<QCheckBox>("CheckBox" + QByteArray::number(k)); }
    designer::Swatch* Swatch(int k) { return Control<designer::Swatch>("Shape" + QByteArray::number(k)); }
    designer::SpinEdit* Number() { return Control<designer::SpinEdit>("EditNumSymbol"); }
    QLineEdit* NumberText() { return Number()->findChild<QLineEdit*>(); }
    const core::NickDesigner& Model() { return form->Model(); }
    core::Color SlotColor(int i) { return Model().Slot(i).color; }

    void ShowOperation(int item) { PickItem(Control<QComboBox>("ChoiceOperation"), item); }
    void SetName(const QString& text) { SelectAllAndType(Name(), text); }
    void ClickSwatch(int k) { QTest::mouseClick(Swatch(k), Qt::LeftButton); }
};

} // namespace testing_support
