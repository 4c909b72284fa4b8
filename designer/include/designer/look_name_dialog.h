// A small dialog that asks for a look's name, to save a look as mine or to rename one: 1 to 40
// characters in any script, the button enabled only while the name is one.
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace designer {

class LookNameDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Save, Rename };
    // Asks, starting from the name given, and hears only a name given (the trimmed text); the window
    // replaces it in tests.
    using Asker = std::function<void(QWidget* parent, Purpose purpose, const QString& name,
                                     std::function<void(const QString& name)> named)>;

    LookNameDialog(Purpose purpose, const QString& name, QWidget* parent);

    QString name() const;

    // The dialog, opened without an event loop of its own; it goes once answered.
    static void ask(QWidget* parent, Purpose purpose, const QString& name,
                    std::function<void(const QString& name)> named);

private:
    QLineEdit* m_field;
    QPushButton* m_okButton;
};

} // namespace designer
