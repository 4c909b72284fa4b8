#include "designer/looks_file.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <chrono>

namespace designer {
namespace {

using namespace std::chrono_literals;

// A save takes milliseconds; a designer that waits longer says the file is busy rather than freeze.
constexpr auto LockWait = 2s;
// A lock left by a crashed designer on this machine is taken over at once (its process is gone); one whose
// owner cannot be told (another machine sharing the folder) once it is this old.
constexpr auto StaleLockTime = 30s;
constexpr auto EmptyLockAge = 1000ms;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

LooksFile::Contents readFile(const QString& path) {
    LooksFile::Contents contents;
    contents.outcome.path = native(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return contents; // missing
        contents.outcome.problem = LooksFile::Problem::ReadFailed;
        contents.outcome.detail = file.errorString();
        return contents;
    }
    // Read one byte more than allowed, so that a file growing or with no size is caught too.
    QByteArray bytes = file.size() > LooksFile::MaxSize ? QByteArray() : file.read(LooksFile::MaxSize + 1);
    if (file.size() > LooksFile::MaxSize || bytes.size() > LooksFile::MaxSize) {
        contents.outcome.problem = LooksFile::Problem::TooBig;
    } else if (file.error() != QFileDevice::NoError) {
        contents.outcome.problem = LooksFile::Problem::ReadFailed;
        contents.outcome.detail = file.errorString();
    } else {
        contents.bytes = std::move(bytes);
    }
    return contents;
}

QByteArray digest(const LooksFile::Contents& contents) {
    if (contents.bytes)
        return QCryptographicHash::hash(*contents.bytes, QCryptographicHash::Sha256);
    return QByteArray::number(static_cast<int>(contents.outcome.problem)) + contents.outcome.detail.toUtf8();
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// Qt writes a lock file as soon as it makes it. One still empty a second later was left by a designer
// killed in between: Qt cannot tell whose it is, and would wait until it goes stale.
void clearEmptyLock(const QString& lockPath) {
    auto leftEmpty = [&] {
        const QFileInfo lock(lockPath);
        return lock.exists() && lock.size() == 0 &&
               lock.lastModified().msecsTo(QDateTime::currentDateTime()) > EmptyLockAge.count();
    };
    if (!leftEmpty())
        return;
    QLockFile guard(lockPath + ".rmlock"); // the guard Qt itself takes to remove a stale lock
    if (guard.tryLock(0) && leftEmpty())
        QFile::remove(lockPath);
}

bool takeLock(QLockFile& lock, const QString& lockPath) {
    lock.setStaleLockTime(StaleLockTime);
    const QDeadlineTimer deadline(LockWait);
    for (;;) {
        clearEmptyLock(lockPath);
        if (lock.tryLock(100ms))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
    }
}

} // namespace

QString LooksFile::standardPath() {
    // The configuration's own folder rather than the application's, which Qt names after the program
    // ("Zentik2", or a test's name): the file stays where it is whatever runs.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zentik/looks.json";
}

LooksFile::LooksFile(const QString& path, QObject* parent) : QObject(parent), m_path(path) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(50);
    connect(&m_settle, &QTimer::timeout, this, &LooksFile::checkForChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    m_known = digest(readFile(m_path));
    watch();
}

LooksFile::Contents LooksFile::read() {
    Contents contents = readFile(m_path);
    remember(contents);
    return contents;
}

LooksFile::Outcome LooksFile::update(const Change& change) {
    const QString folder = folderOf(m_path);
    // Where there is no folder yet, there is no file: nothing is made for a change that writes nothing.
    if (!QFileInfo::exists(folder) && !change(std::nullopt))
        return {Problem::None, native(m_path), {}};
    if (!QDir().mkpath(folder))
        return {Problem::FolderNotWritable, native(folder), {}};
    watch();
    QLockFile lock(m_path + ".lock");
    if (!takeLock(lock, m_path + ".lock"))
        return lockFailure(lock.error());

    const Contents current = readFile(m_path);
    if (!current.outcome.ok())
        return current.outcome;
    std::optional<QByteArray> next = change(current.bytes);
    if (!next || next == current.bytes)
        return {Problem::None, native(m_path), {}};
    if (next->size() > MaxSize)
        return {Problem::TooBig, native(m_path), {}};

        // Windows refuses to replace a file that another program has open at that instant (another designer
        // reading it after a change it heard of, outside the lock): after a short wait the write gets
        // through.
#ifdef Q_OS_WIN
    constexpr int WriteAttempts = 20;
#else
    constexpr int WriteAttempts = 1;
#endif
    for (int attempt = 1;; ++attempt) {
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(*next) != next->size()) {
            Outcome outcome{Problem::WriteFailed, native(m_path), file.errorString()};
            file.cancelWriting();
            return outcome;
        }
        if (file.commit())
            break;
        if (attempt == WriteAttempts)
            return {Problem::WriteFailed, native(m_path), file.errorString()};
        QThread::msleep(10);
    }
    remember({{}, std::move(next)});
    return {Problem::None, native(m_path), {}};
}

LooksFile::Outcome LooksFile::setAside(const Contents& judged) {
    if (!QFileInfo::exists(m_path))
        return {};
    QLockFile lock(m_path + ".lock");
    if (!takeLock(lock, m_path + ".lock"))
        return lockFailure(lock.error());
    const Contents current = readFile(m_path);
    remember(current);
    if (current.missing() || !(current == judged))
        return {};

    const QString stem = m_path + ".unreadable-" + QDate::currentDate().toString(Qt::ISODate);
    for (int n = 1;; ++n) {
        const QString aside = n == 1 ? stem : stem + '-' + QString::number(n);
        if (QFileInfo::exists(aside))
            continue;
        QFile file(m_path);
        // Qt's rename never replaces a file that is there.
        if (file.rename(aside)) {
            remember(readFile(m_path));
            return {Problem::None, native(aside), {}};
        }
        if (!QFileInfo::exists(aside)) // not taken meanwhile: the system said no
            return {Problem::RenameFailed, native(m_path), file.errorString()};
    }
}

QString LooksFile::phrase(const Outcome& outcome, const std::function<QString(const QString&)>& shortenPath) {
    const QString path = shortenPath ? shortenPath(outcome.path) : outcome.path;
    switch (outcome.problem) {
    case Problem::None:
        return {};
    case Problem::TooBig:
        return tr("%1 is too big (over 1 MB)").arg(path);
    case Problem::ReadFailed:
        return tr("%1 could not be read: %2").arg(path, outcome.detail);
    case Problem::Busy:
        return tr("%1 is being saved by another window; try again").arg(path);
    case Problem::FolderNotWritable:
        return tr("nothing can be saved in the folder %1").arg(path);
    case Problem::WriteFailed:
        return tr("%1 could not be saved: %2").arg(path, outcome.detail);
    case Problem::RenameFailed:
        return tr("%1 could not be renamed: %2").arg(path, outcome.detail);
    }
    return {};
}

LooksFile::Outcome LooksFile::lockFailure(int error) const {
    switch (static_cast<QLockFile::LockError>(error)) {
    case QLockFile::LockFailedError:
        return {Problem::Busy, native(m_path), {}};
    case QLockFile::NoError:
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
        break;
    }
    // The lock file could not be made beside the file.
    return {Problem::FolderNotWritable, native(folderOf(m_path)), {}};
}

void LooksFile::watch() {
    const QString folder = folderOf(m_path);
    QStringList wanted;
    if (QFileInfo::exists(m_path))
        wanted << m_path;
    wanted << (QFileInfo::exists(folder) ? folder : folderOf(folder));
    QStringList watched = m_watcher.files() + m_watcher.directories();
    for (const QString& path : watched)
        if (!wanted.contains(path))
            m_watcher.removePath(path);
    for (const QString& path : wanted)
        if (!watched.contains(path) && QFileInfo::exists(path))
            m_watcher.addPath(path);
}

void LooksFile::checkForChange() {
    watch();
    const QByteArray now = digest(readFile(m_path));
    if (now == m_known)
        return; // a lock coming and going, or this object's own save
    m_known = now;
    emit changed();
}

void LooksFile::remember(const Contents& contents) {
    m_known = digest(contents);
}

} // namespace designer
