// A label that acts on a click, or on Enter or Space while it has the focus, like a link.
#pragma once

#include <QLabel>

namespace picker {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace picker
