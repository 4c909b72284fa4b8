// An editable drop-down list whose items each carry a value; typed text that matches no item means
// no value, or the first item's where the box says so.
#pragma once

#include <QComboBox>
#include <QVariant>

namespace designer {

class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    struct Item {
        QString text;
        QVariant value;
    };
    enum class TypedText { MeansNothing, MeansFirstItem };

    ChoiceBox(const QList<Item>& items, TypedText typedText, QWidget* parent = nullptr);

    // The value of the item whose text the box shows; for typed text that matches none, an invalid
    // value or the first item's.
    QVariant value() const;
    // Shows the item of that value, if any, as if picked but without reporting it.
    void showValue(const QVariant& value);

signals:
    // The user picked an item or edited the text.
    void changed(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportIfChanged();

    QString m_reportedText;
    TypedText m_typedText;
};

} // namespace designer
