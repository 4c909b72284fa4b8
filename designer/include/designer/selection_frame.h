// The selection frame over the preview: a white dotted 1 px outline that lets the mouse through.
#pragma once

#include <QWidget>

namespace designer {

class SelectionFrame : public QWidget {
public:
    explicit SelectionFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace designer
