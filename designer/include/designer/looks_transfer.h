// Moving my looks between machines: "Export my looks…" writes them to a file the player names, in one
// piece; "Import looks…" reads a file the player picks (no more than a looks file can be) for the view
// model to add its looks.
#pragma once

#include "model/designer_view_model.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace designer {

class LooksTransfer : public QObject {
    Q_OBJECT
public:
    enum class Choice { Export, Import };
    // Asks for the file to write (starting from the suggested path) or to read; empty when the player
    // cancels.
    using FileChooser = std::function<QString(QWidget* parent, Choice choice, const QString& suggested)>;

    explicit LooksTransfer(QWidget* window);

    // The platform's file dialogs unless set.
    void setFileChooser(FileChooser chooser);

    // Asks where, then writes the file's text there.
    void exportLooks(const std::string& text);
    // Asks which file, then reads it.
    void importLooks();

    // The file's text, at most a looks file's size; why nothing was read otherwise.
    struct ReadFile {
        std::string text;
        std::optional<model::NotePhrase> problem;
    };
    static ReadFile readImport(const QString& path);
    // The system's words when the text could not be written whole, else empty.
    static QString writeExport(const QString& path, const std::string& text);

signals:
    void exportFailed(const QString& path, const QString& error);
    void importRead(const std::string& text);
    void importFailed(model::NotePhrase problem);

private:
    using Chosen = std::function<void(const QString& path)>;

    void choose(Choice choice, Chosen chosen);

    QWidget* m_window;
    FileChooser m_chooser;
};

} // namespace designer
