// The file of the player's own looks: nothing before the first save, every save of two designers kept, a
// killed writer leaving the old file whole, set-asides side by side, read-only places left as they are.
// Each test has a configuration folder of its own; the binary runs itself as the other designer.
#include "designer/looks_file.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <memory>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <signal.h>
#include <unistd.h>
#endif

using designer::LooksFile;

Q_DECLARE_METATYPE(LooksFile::Problem)

namespace {

QByteArray appended(const std::optional<QByteArray>& current, const QByteArray& line) {
    return current.value_or(QByteArray()) + line + '\n';
}

// A whole version of the file, near the largest a designer writes, so that writing it takes a while.
QByteArray version(int k) {
    return "version " + QByteArray::number(k) + '\n' + QByteArray(1000 * 1000, char('a' + k % 26));
}

// What the other designer does, in a process of its own.
int runChild(const QStringList& arguments) {
    const QString mode = arguments.value(0);
    LooksFile file(arguments.value(1));
    QTextStream out(stdout);
    if (mode == "append") { // appends "<tag> <n>" count times
        for (int n = 0; n < arguments.value(3).toInt(); ++n) {
            const QByteArray line = arguments.value(2).toUtf8() + ' ' + QByteArray::number(n);
            const LooksFile::Outcome outcome =
                file.update([&](const auto& current) { return appended(current, line); });
            if (!outcome.ok()) {
                out << LooksFile::phrase(outcome) << Qt::endl;
                return 1;
            }
        }
        return 0;
    }
    if (mode == "hold") { // takes the lock and keeps it
        file.update([&](const auto&) -> std::optional<QByteArray> {
            out << "holding" << Qt::endl;
            QThread::sleep(60);
            return QByteArray("never");
        });
        return 1;
    }
    if (mode == "churn") { // writes one large version after another
        for (int k = 1;; ++k)
            file.update([&](const auto&) { return version(k); });
    }
    if (mode == "update") { // appends one line and says what came of it
        out << int(file.update([](const auto& current) { return appended(current, "theirs"); }).problem);
        return 0;
    }
    return 2;
}

// Every file and folder under a folder, as relative paths.
QStringList entries(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// The bytes read, or what came instead, in words a failed comparison shows.
QByteArray bytesOf(const LooksFile::Contents& contents) {
    if (contents.bytes)
        return *contents.bytes;
    return contents.missing() ? "(missing)"
                              : "(problem " + QByteArray::number(int(contents.outcome.problem)) + ")";
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeDirectly(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

constexpr QFile::Permissions Everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

class LooksFileTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        // The other designer may run as another user (see child()): it must reach the folder.
        QFile::setPermissions(m_home->path(), Everyone);
        m_config = m_home->filePath("config");
        QVERIFY(QDir().mkpath(m_config));
        QFile::setPermissions(m_config, Everyone);
        qputenv("HOME", m_home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_config.toLocal8Bit());
    }

    // Where the designer keeps the file under the test's own configuration folder (on Linux, where the
    // designer itself would, the configuration folder being the test's).
    QString looksPath() const { return m_config + "/zentik/looks.json"; }

    void cleanup() {
        // Read-only folders would outlive the temporary one.
        QDirIterator it(m_home->path(), QDir::AllEntries | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), Everyone);
        m_home.reset();
    }

    void nothingExistsUntilTheFirstUpdate() {
#ifdef Q_OS_WIN
        // The system's own folder of each user's settings, which no test writes in: the tests use theirs.
        QCOMPARE(LooksFile::standardPath(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     "/zentik/looks.json");
#else
        QCOMPARE(LooksFile::standardPath(), looksPath());
#endif
        LooksFile file(looksPath());
        QVERIFY(file.read().missing());
        std::optional<QByteArray> given = "(not asked)";
        QVERIFY(file.update([&](const auto& current) {
                        given = current;
                        return std::nullopt;
                    })
                    .ok());
        QVERIFY(!given);
        QCOMPARE(entries(m_config), QStringList());

        QVERIFY(file.update([](const auto& current) { return appended(current, "one"); }).ok());
        QCOMPARE(bytesOf(file.read()), QByteArray("one\n"));
        QCOMPARE(entries(m_config), QStringList({"zentik", "zentik/looks.json"})); // and no lock left
    }

    void twoDesignersUpdatingAtOnceKeepEveryLine() {
        const QString path = looksPath();
        QProcess first, second;
        first.start(QCoreApplication::applicationFilePath(), {"--child", "append", path, "first", "50"});
        second.start(QCoreApplication::applicationFilePath(), {"--child", "append", path, "second", "50"});
        for (QProcess* child : {&first, &second}) {
            QVERIFY(child->waitForFinished(60000));
            QVERIFY2(child->exitCode() == 0, child->readAllStandardOutput().constData());
        }
        QStringList lines = QString::fromUtf8(*LooksFile(path).read().bytes).split('\n', Qt::SkipEmptyParts);
        lines.sort();
        QStringList expected;
        for (const char* tag : {"first", "second"})
            for (int n = 0; n < 50; ++n)
                expected << QString("%1 %2").arg(tag).arg(n);
        expected.sort();
        QCOMPARE(lines, expected);
    }

    void aWriterKilledHoldingTheLockLeavesTheFileAndTheLock() {
#ifndef Q_OS_UNIX
        QSKIP("kills with SIGKILL");
#else
        LooksFile file(looksPath());
        QVERIFY(file.update([](const auto& current) { return appended(current, "old"); }).ok());
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {"--child", "hold", file.path()});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("holding"));

        // While the other designer lives, this one waits a little and then says so.
        QCOMPARE(file.update([](const auto& current) { return appended(current, "mine"); }).problem,
                 LooksFile::Problem::Busy);
        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(bytesOf(file.read()), QByteArray("old\n"));

        // The dead designer's lock is taken over at once, not after it goes stale.
        QElapsedTimer took;
        took.start();
        QVERIFY(file.update([](const auto& current) { return appended(current, "after"); }).ok());
        QCOMPARE_LT(took.elapsed(), 1000);
        QCOMPARE(bytesOf(file.read()), QByteArray("old\nafter\n"));
#endif
    }

    void aWriterKilledMidWriteLeavesAWholeFile() {
#ifndef Q_OS_UNIX
        QSKIP("kills with SIGKILL");
#else
        const QString path = looksPath();
        QVERIFY(LooksFile(path).update([](const auto&) { return version(0); }).ok());
        for (int round = 0; round < 12; ++round) {
            QProcess churner;
            churner.start(QCoreApplication::applicationFilePath(), {"--child", "churn", path});
            QVERIFY(churner.waitForStarted());
            QThread::msleep(100 + QRandomGenerator::global()->bounded(150));
            ::kill(pid_t(churner.processId()), SIGKILL);
            QVERIFY(churner.waitForFinished(10000));

            const QByteArray bytes = bytesOf(LooksFile(path).read());
            const int k = bytes.mid(8, bytes.indexOf('\n') - 8).toInt();
            QVERIFY2(bytes == version(k),
                     qPrintable(QString("round %1: %2 bytes").arg(round).arg(bytes.size())));
        }
        const LooksFile::Outcome fresh =
            LooksFile(path).update([](const auto&) { return QByteArray("fresh"); });
        QVERIFY2(fresh.ok(), qPrintable(LooksFile::phrase(fresh)));
        QCOMPARE(bytesOf(LooksFile(path).read()), QByteArray("fresh"));
#endif
    }

    void settingAsideNeverOverwrites() {
        LooksFile file(looksPath());
        const QString stem = file.path() + ".unreadable-" + QDate::currentDate().toString("yyyy-MM-dd");
        QStringList aside;
        for (const char* bytes : {"not looks", "not looks either"}) {
            QVERIFY(file.update([&](const auto&) { return QByteArray(bytes); }).ok());
            const LooksFile::Outcome outcome = file.setAside(file.read());
            QVERIFY(outcome.ok());
            aside << QDir::fromNativeSeparators(outcome.path);
            QVERIFY(file.read().missing());
        }
        QCOMPARE(aside, QStringList({stem, stem + "-2"}));
        QCOMPARE(contentsOf(stem), QByteArray("not looks"));
        QCOMPARE(contentsOf(stem + "-2"), QByteArray("not looks either"));

        // What another designer saved since it was judged stays.
        QVERIFY(file.update([](const auto&) { return QByteArray("judged"); }).ok());
        const LooksFile::Contents judged = file.read();
        QVERIFY(LooksFile(looksPath()).update([](const auto&) { return QByteArray("saved since"); }).ok());
        QCOMPARE(file.setAside(judged).path, QString());
        QCOMPARE(bytesOf(file.read()), QByteArray("saved since"));
    }

    void aFileOverOneMegabyteIsLeftAlone() {
        LooksFile file(looksPath());
        writeDirectly(file.path(), QByteArray(LooksFile::MaxSize, 'x'));
        QCOMPARE(file.read().bytes->size(), LooksFile::MaxSize);

        writeDirectly(file.path(), QByteArray(LooksFile::MaxSize + 1, 'x'));
        QCOMPARE(file.read().outcome.problem, LooksFile::Problem::TooBig);
        bool asked = false;
        QCOMPARE(file.update([&](const auto&) {
                         asked = true;
                         return QByteArray("small");
                     })
                     .problem,
                 LooksFile::Problem::TooBig);
        QVERIFY(!asked);

        writeDirectly(file.path(), "small");
        QCOMPARE(file.update([](const auto&) { return QByteArray(LooksFile::MaxSize + 1, 'y'); }).problem,
                 LooksFile::Problem::TooBig);
        QCOMPARE(contentsOf(file.path()), QByteArray("small"));
    }

    void readOnlyPlacesAreLeftAsTheyAre_data() {
        QTest::addColumn<QString>("readOnly"); // relative to the configuration folder
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<LooksFile::Problem>("problem");
        QTest::newRow("configuration folder") << "." << false << LooksFile::Problem::FolderNotWritable;
        QTest::newRow("its folder") << "zentik" << true << LooksFile::Problem::FolderNotWritable;
        QTest::newRow("the file") << "zentik/looks.json" << true << LooksFile::Problem::WriteFailed;
    }

    void readOnlyPlacesAreLeftAsTheyAre() {
#ifndef Q_OS_UNIX
        QSKIP("sets Unix permissions");
#else
        QFETCH(QString, readOnly);
        QFETCH(bool, fileThere);
        QFETCH(LooksFile::Problem, problem);
        const QString path = looksPath();
        if (fileThere) {
            writeDirectly(path, "old\n");
            QFile::setPermissions(QFileInfo(path).absolutePath(), Everyone);
            QFile::setPermissions(path, Everyone);
        }
        QVERIFY(QFile::setPermissions(QDir(m_config).filePath(readOnly), ReadOnly));
        const QStringList before = entries(m_config);

        const QByteArray said = child({"update", path});
        QCOMPARE(said, QByteArray::number(int(problem)));
        QCOMPARE(entries(m_config), before);
        if (fileThere)
            QCOMPARE(contentsOf(path), QByteArray("old\n"));
#endif
    }

    void anotherDesignersSaveIsHeard() {
        LooksFile mine(looksPath()), theirs(looksPath()); // before the folder exists
        QSignalSpy mineChanged(&mine, &LooksFile::changed);
        QSignalSpy theirsChanged(&theirs, &LooksFile::changed);
        QVERIFY(mine.update([](const auto& current) { return appended(current, "1"); }).ok());
        QTRY_COMPARE(theirsChanged.count(), 1);
        QVERIFY(mine.update([](const auto& current) { return appended(current, "2"); }).ok());
        QTRY_COMPARE(theirsChanged.count(), 2); // the file was replaced, and is still heard
        QVERIFY(theirs.update([](const auto& current) { return appended(current, "3"); }).ok());
        QTRY_COMPARE(mineChanged.count(), 1);
        QTest::qWait(300);
        QCOMPARE(mineChanged.count(), 1); // nothing of one's own saves
        QCOMPARE(theirsChanged.count(), 2);
    }

private:
    // Runs the binary as the other designer and gives what it wrote. Permissions mean nothing to root,
    // so as root the other designer is the user "nobody".
    QByteArray child(const QStringList& arguments) {
        QProcess process;
#ifdef Q_OS_UNIX
        process.setChildProcessModifier([] {
            if (::getuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(99);
        });
#endif
        process.start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return "(failed: " + process.readAllStandardError() + ")";
        return process.readAllStandardOutput();
    }

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_config;
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2 && arguments[1] == "--child")
        return runChild(arguments.mid(2));
    LooksFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "looks_file_test.moc"
