// The one file that keeps a player's own looks, kept whole: it is read as bytes, written only through
// update() under a lock and in one piece, and never deleted. What the bytes say is not this file's business.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace designer {

class LooksFile : public QObject {
    Q_OBJECT
public:
    // Larger than any player's looks can be: what is larger is not the designer's, and is not read.
    static constexpr qint64 MaxSize = 1024 * 1024;

    enum class Problem {
        None,
        TooBig,            // over MaxSize: not read, or not written
        ReadFailed,        // the system could not read the file
        Busy,              // another designer held the lock for longer than we wait
        FolderNotWritable, // the folder could not be made, or nothing can be created in it
        WriteFailed,       // the system could not write the file (disk full, a read-only file, ...)
        RenameFailed,      // the system could not set the file aside
    };

    struct Outcome {
        Problem problem = Problem::None;
        QString path;   // what it concerns, with the system's separators; for setAside, the new name
        QString detail; // the system's words, where it gave any
        bool ok() const { return problem == Problem::None; }
    };

    struct Contents {
        Outcome outcome;
        std::optional<QByteArray> bytes; // none: missing when the outcome is ok, else not read
        bool missing() const { return outcome.ok() && !bytes; }
        bool operator==(const Contents& other) const {
            return outcome.problem == other.outcome.problem && bytes == other.bytes;
        }
    };

    // Given the file's bytes (none: there is no file yet), the bytes to write, or none to write nothing.
    // Before the folder exists it is asked first whether it writes anything at all, so it may be asked twice.
    using Change = std::function<std::optional<QByteArray>(const std::optional<QByteArray>& current)>;

    // looks.json in the folder "zentik" of the user's configuration (on Linux $XDG_CONFIG_HOME/zentik,
    // else ~/.config/zentik; on Windows %LOCALAPPDATA%\zentik), whatever the program is called.
    static QString standardPath();

    // Creates nothing: the file and its folder appear with the first update.
    explicit LooksFile(const QString& path = standardPath(), QObject* parent = nullptr);

    QString path() const { return m_path; }

    Contents read();
    // Under the lock: reads the file again, asks change for the new bytes and writes them in one piece, so
    // that a crash or a full disk leaves the old file whole. A file that cannot be read is left alone.
    Outcome update(const Change& change);
    // Under the lock: renames the file to looks.json.unreadable-<date> (-2, -3, ... where that exists), if
    // it is still as judged (what read() gave). The outcome's path is the new name; it is empty when the
    // file is gone or has changed since (another designer saved or set it aside): read it again.
    Outcome setAside(const Contents& judged);

    // A few words a note can show; shortenPath may shorten the path so that the rest shows.
    static QString phrase(const Outcome& outcome,
                          const std::function<QString(const QString&)>& shortenPath = {});

signals:
    // The file is not as this object last read or wrote it: another designer saved or set it aside.
    void changed();

private:
    Outcome lockFailure(int error) const;
    // Watches the file, and its folder (or, until the folder exists, the folder's own), again: a file
    // replaced by a rename is no longer watched.
    void watch();
    void checkForChange();
    void remember(const Contents& contents);

    QString m_path;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;    // one look after a burst of notices (a save makes several)
    QByteArray m_known; // a digest of the file as this object last saw it
};

} // namespace designer
