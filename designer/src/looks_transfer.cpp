/*
 * Exports the looks to a file the user picks and reads such a file back for import. Both ways go
 * through choose(), which gets a path from the injected chooser or a file dialog and passes it to
 * a callback; an empty path ends the matter silently. Import reports its text or a problem by
 * signal, whereas export signals failure alone. The text read is not parsed here.
 */
#include "designer/looks_transfer.h"

#include "designer/file_dialog.h"

#include "model/my_looks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace designer {
namespace {

constexpr const char* ExportName = "my-looks.json";

// Falls back to the home folder when the system names no documents folder or the one it names does
// not exist.
QString startFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder;
}

} // namespace

LooksTransfer::LooksTransfer(QWidget* window) : QObject(window), m_window(window) {}

void LooksTransfer::setFileChooser(FileChooser chooser) {
    m_chooser = std::move(chooser);
}

void LooksTransfer::choose(Choice choice, Chosen chosen) {
    const QString suggested =
        choice == Choice::Export ? QDir(startFolder()).filePath(ExportName) : startFolder();
    // An injected chooser answers on the spot, so chosen has run before choose() returns. Callers
    // must not count on it running later.
    if (m_chooser) {
        chosen(m_chooser(m_window, choice, suggested));
        return;
    }
    const bool exporting = choice == Choice::Export;
    openFileDialog(
        m_window,
        exporting ? QCoreApplication::translate("designer::LooksPanel", "Export my looks")
                  : QCoreApplication::translate("designer::LooksPanel", "Import looks"),
        suggested, QCoreApplication::translate("designer::LooksPanel", "Looks files (*.json)"),
        [exporting](QFileDialog* dialog) {
            dialog->setAcceptMode(exporting ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dialog->setFileMode(exporting ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            // Adds the ending to a name typed without one: “mine” becomes “mine.json”.
            if (exporting)
                dialog->setDefaultSuffix("json");
        },
        this, std::move(chosen));
}

void LooksTransfer::exportLooks(const std::string& text) {
    // The text is captured by value, since the callback may outlive the caller's string.
    choose(Choice::Export, [this, text](const QString& path) {
        if (path.isEmpty())
            return;
        const QString error = writeExport(path, text);
        if (!error.isEmpty())
            emit exportFailed(QDir::toNativeSeparators(path), error);
    });
}

void LooksTransfer::importLooks() {
    choose(Choice::Import, [this](const QString& path) {
        if (path.isEmpty())
            return;
        const ReadFile read = readImport(path);
        if (read.problem)
            emit importFailed(*read.problem);
        else
            emit importRead(read.text);
    });
}

LooksTransfer::ReadFile LooksTransfer::readImport(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, model::NotePhrase::ImportNotLooksFile};
    // One byte past the most a looks file holds tells a larger file, however large, without reading it.
    constexpr qint64 Most = static_cast<qint64>(model::MaxLooksFileBytes);
    const QByteArray bytes = file.read(Most + 1);
    // Checked before the size: a failed read can return few or no bytes, which would otherwise
    // pass for the file's text.
    if (file.error() != QFileDevice::NoError)
        return {{}, model::NotePhrase::ImportNotLooksFile};
    // Exactly Most bytes are still accepted; Most + 1 means the file is larger.
    if (bytes.size() > Most)
        return {{}, model::NotePhrase::ImportTooBig};
    return {bytes.toStdString(), std::nullopt};
}

// Returns an empty string on success, otherwise the system's words. QSaveFile writes to a
// temporary file and replaces the target only in commit(), so a failed write leaves an earlier
// export as it was.
QString LooksTransfer::writeExport(const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return file.commit() ? QString() : file.errorString();
}

} // namespace designer
