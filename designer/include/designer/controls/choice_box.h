// An editable drop-down list whose item index is -1 while its text matches no item.
#pragma once

#include <QComboBox>

namespace designer {

class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    ChoiceBox(const QStringList& items, QWidget* parent = nullptr);

    // The index of the item whose text the box shows, or -1 for typed text that matches none.
    int itemIndex() const;

signals:
    // The user picked an item or edited the text.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportIfChanged();

    QString m_reportedText;
};

} // namespace designer
