// A number field with arrows whose bounds can change without touching its text or announcing a change.
#pragma once

#include <QAbstractSpinBox>

namespace designer {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The integer the text spells, or the minimum when it spells none (empty, a lone sign).
    int value() const;
    // Writes the value, held within the bounds, as the text.
    void setValue(int value);

    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setMinimum(int value) { m_min = value; }
    void setMaximum(int value) { m_max = value; }

signals:
    // Every change of the text: typed, pasted, stepped or set by code.
    void changed();

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Equal bounds apply no bound at all.
    int bounded(int value) const;

    QString m_writtenText; // the text a step or the program wrote, which may exceed what typing allows
    int m_min = 1;
    int m_max = 45;
};

} // namespace designer
