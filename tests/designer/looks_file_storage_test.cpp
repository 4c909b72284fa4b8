// My looks kept in the real looks file through the model's keeper: an unreadable file set aside and its
// readable looks written back, a file too big to read set aside unread, and two designers' saves both kept.
#include "designer/looks_file.h"
#include "designer/looks_file_storage.h"
#include "model/looks_keeper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using designer::LooksFile;
using designer::LooksFileStorage;
using model::KeeperNote;
using model::LookChange;

namespace {

model::MyLook look(std::uint64_t id, std::u16string name) {
    return {model::LookIdOf(id), {std::move(name), {{0xFF0000u, 0}, {0x0000FFu, 1}}, model::Blend::Oklab}};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The looks a file holds, by name.
std::vector<std::u16string> names(const QString& path) {
    std::vector<std::u16string> names;
    const QByteArray bytes = contents(path);
    for (const model::MyLook& mine : model::ReadLooks({bytes.constData(), std::size_t(bytes.size())}).looks)
        names.push_back(mine.look.name);
    return names;
}

// Every file of the folder but the lock's, by name.
QStringList filesIn(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.removeIf([](const QString& name) { return name.endsWith(".lock"); });
    return files;
}

} // namespace

class LooksFileStorageTest : public QObject {
    Q_OBJECT
private slots:
    void anUnreadableFileIsSetAsideAndItsReadableLooksWrittenBack() {
        QTemporaryDir folder;
        const QString path = folder.filePath("looks.json");
        const std::string good = model::WriteLooks({look(1, u"Kept"), look(2, u"Also kept")});
        // The second look's stop is out of range: the file is not read whole.
        QByteArray broken = QByteArray::fromStdString(good);
        const qsizetype last = broken.lastIndexOf("\"position\": 1}");
        QVERIFY(last > 0);
        broken.replace(last, 14, "\"position\": 7}");
        write(path, broken);

        LooksFile file(path);
        LooksFileStorage storage(file);
        model::LooksKeeper keeper(storage);
        const KeeperNote note = keeper.Reload();
        QCOMPARE(int(note.kind), int(KeeperNote::Kind::SetAside));
        const QString aside = QString::fromStdU16String(note.detail);
        QVERIFY2(aside.contains("looks.json.unreadable-"), qPrintable(aside));
        QCOMPARE(contents(aside), broken);
        QCOMPARE(names(path), std::vector<std::u16string>{u"Kept"});
        QCOMPARE(keeper.Looks().size(), std::size_t(1));
    }

    void aFileTooBigToReadIsSetAsideUnread() {
        QTemporaryDir folder;
        const QString path = folder.filePath("looks.json");
        const QByteArray big(LooksFile::MaxSize + 1, ' ');
        write(path, big);
        LooksFile file(path);
        LooksFileStorage storage(file);
        model::LooksKeeper keeper(storage);
        QCOMPARE(int(keeper.Reload().kind), int(KeeperNote::Kind::SetAside));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(filesIn(folder.path()).size(), 1);
        QCOMPARE(contents(folder.filePath(filesIn(folder.path()).first())).size(), big.size());

        // The next save starts a file of its own, beside what was set aside.
        QCOMPARE(int(keeper.Change(LookChange{LookChange::Kind::Add, look(1, u"New"), {}, 0}).kind),
                 int(KeeperNote::Kind::None));
        QCOMPARE(names(path), std::vector<std::u16string>{u"New"});
    }

    void twoDesignersSavingBothKeepTheirLooks() {
        QTemporaryDir folder;
        const QString path = folder.filePath("zentik/looks.json");
        LooksFile firstFile(path), secondFile(path);
        LooksFileStorage first(firstFile), second(secondFile);
        model::LooksKeeper mine(first), theirs(second);
        mine.Reload();
        theirs.Reload();
        QVERIFY(!QFile::exists(path)); // nothing written by reading
        mine.Change(LookChange{LookChange::Kind::Add, look(1, u"Mine"), {}, 0});
        theirs.Change(LookChange{LookChange::Kind::Add, look(2, u"Theirs"), {}, 0});
        QCOMPARE(names(path), (std::vector<std::u16string>{u"Mine", u"Theirs"}));
        // One designer's delete stays deleted for the other.
        mine.Reload();
        mine.Change(LookChange{LookChange::Kind::Delete, {model::LookIdOf(2), {}}, {}, 0});
        theirs.Change(LookChange{LookChange::Kind::Rename, {model::LookIdOf(1), {}}, u"Renamed", 0});
        QCOMPARE(names(path), std::vector<std::u16string>{u"Renamed"});
    }
};

QTEST_GUILESS_MAIN(LooksFileStorageTest)
#include "looks_file_storage_test.moc"
