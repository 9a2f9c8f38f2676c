/*
 * Tests the file helpers that the program saves and reads its lists with. write_text_file encodes
 * text as GBK, strips only the spaces at its ends and always appends CR LF. In Replace mode it
 * overwrites a file and in CreateNew mode it refuses one that already exists. Each failure carries
 * a Failure::Kind and a Chinese reason, and write_failure maps system error numbers to both. A
 * failed write leaves an existing file and the folder as they were. A new temporary folder is made
 * before each test function and each data row. Writes that the disk stops part-way run in a child
 * process under a file size limit.
 */
#include "file_size_limit.h"

#include "common/file_rules.h"
#include "platform/file_write.h"
#include "platform/gbk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "system_limits.h"

#include <cerrno>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
using namespace Qt::StringLiterals;

namespace {

// The marker that stands for an unopenable file differs from every expected content here, so such
// a file fails the comparison and cannot pass as empty.
QByteArray bytes_of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// The write must store every byte so that each test starts from exactly the content it set up.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestFileRules : public QObject {
    Q_OBJECT

private:
    // A fresh folder for every test function and data row.
    std::unique_ptr<QTemporaryDir> dir_;
    QString at(const QString &name) const { return dir_->filePath(name); }

private Q_SLOTS:
    // QTest runs this before each test function and each data row. Resetting the pointer destroys
    // the previous QTemporaryDir, which removes its folder.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    // Each row sets an encoding rule. Only spaces are trimmed at the ends; tabs and line breaks
    // stay. One CR LF is always added, even to empty text or text that already ends with one. A
    // character with no GBK form becomes '?'.
    void writeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("plain") << QStringLiteral("12345 67890") << QByteArray("12345 67890\r\n");
        QTest::addRow("spaces at the ends go") << QStringLiteral("  01,02  ") << QByteArray("01,02\r\n");
        QTest::addRow("tabs and line breaks at the ends stay")
            << QStringLiteral(" \t01\r\n02\r\n ") << QByteArray("\t01\r\n02\r\n\r\n");
        QTest::addRow("already ends with a line break") << QStringLiteral("01 02\r\n") << QByteArray("01 02\r\n\r\n");
        QTest::addRow("empty") << QString() << QByteArray("\r\n");
        QTest::addRow("GBK") << QStringLiteral("五星直选") << QByteArray("\xce\xe5\xd0\xc7\xd6\xb1\xd1\xa1\r\n");
        QTest::addRow("no GBK form") << QStringLiteral("a\u20A9b") << QByteArray("a?b\r\n");
    }
    void writeText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // Both modes must give the same bytes. They write to different names because CreateNew
        // would refuse the file that the Replace pass had just written.
        for (WriteMode mode : {WriteMode::Replace, WriteMode::CreateNew}) {
            const QString path = at(mode == WriteMode::Replace ? u"r.txt"_s : u"n.txt"_s);
            const Outcome written = write_text_file(path, text, mode);
            QVERIFY2(written.ok(), qPrintable(written.reason()));
            QVERIFY(written.reason().isEmpty());
            QCOMPARE(bytes_of(path), bytes);
        }
    }

    void replaceEmptiesAnExistingFile()
    {
        const QString path = at(u"old.txt"_s);
        // 1000 bytes shrink to the 4 bytes of "12" plus CR LF, so Replace truncates the old
        // content and does not just overwrite its start.
        put(path, QByteArray(1000, 'x'));
        QVERIFY(write_text_file(path, QStringLiteral("12")).ok());
        QCOMPARE(bytes_of(path), QByteArray("12\r\n"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{u"old.txt"_s});
    }

    void createNewLeavesAnExistingFileAlone()
    {
        const QString path = at(u"taken.txt"_s);
        put(path, "first");
        // CreateNew fails as Refused, with the name-taken reason, and leaves the existing bytes
        // untouched.
        const Outcome written = write_text_file(path, QStringLiteral("second"), WriteMode::CreateNew);
        QVERIFY(!written.ok());
        QCOMPARE(written.failure().kind, Failure::Kind::Refused);
        QCOMPARE(written.reason(), QStringLiteral("同名文件已存在"));
        QCOMPARE(bytes_of(path), QByteArray("first"));
    }

    void writeFailures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("replace") << int(WriteMode::Replace);
        QTest::addRow("create new") << int(WriteMode::CreateNew);
    }
    void writeFailures()
    {
        QFETCH(int, mode);
        // The mode crosses the data table as an int and is cast back here.
        const auto writeMode = WriteMode(mode);

        // A folder that does not exist: no file, no folder, and a reason.
        const QString missing = at(u"missing/out.txt"_s);
        Outcome written = write_text_file(missing, QStringLiteral("1"), writeMode);
        QVERIFY(!written.ok());
        QCOMPARE(written.failure().kind, Failure::Kind::NotFound);
        QCOMPARE(written.reason(), QStringLiteral("文件夹不存在"));
        // The failed write creates neither the missing folder nor the file.
        QVERIFY(!QFileInfo::exists(at(u"missing"_s)));

        // A folder in place of the file.
        QVERIFY(QDir(dir_->path()).mkdir(u"isdir"_s));
        // A folder at the target path makes both modes fail, and the folder stays a folder.
        written = write_text_file(at(u"isdir"_s), QStringLiteral("1"), writeMode);
        QVERIFY(!written.ok());
        QVERIFY(!written.reason().isEmpty());
        QVERIFY(QFileInfo(at(u"isdir"_s)).isDir());

        // A file in place of the folder.
        put(at(u"plain"_s), "keep");
        // A plain file where a folder should be makes the write fail, and that file keeps its
        // content.
        written = write_text_file(at(u"plain/out.txt"_s), QStringLiteral("1"), writeMode);
        QVERIFY(!written.ok());
        QVERIFY(!written.reason().isEmpty());
        QCOMPARE(bytes_of(at(u"plain"_s)), QByteArray("keep"));
    }

    // A write that the disk stops part-way, at the first bytes or past the
    // first 4 KB: the failure is reported with its reason, an old file keeps
    // every byte and nothing half-written is left.
    void stoppedWrite_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("limit");
        QTest::addRow("replace, first bytes") << int(WriteMode::Replace) << 10;
        QTest::addRow("replace, past 4 KB") << int(WriteMode::Replace) << 5000;
        QTest::addRow("create new, first bytes") << int(WriteMode::CreateNew) << 10;
        QTest::addRow("create new, past 4 KB") << int(WriteMode::CreateNew) << 5000;
    }
    void stoppedWrite()
    {
        QFETCH(int, mode);
        QFETCH(int, limit);
        const auto writeMode = WriteMode(mode);
        const QString path = at(u"out.txt"_s);
        const QByteArray old = "old settings\r\n";
        if (writeMode == WriteMode::Replace)
            put(path, old);
        // The text comes to 8002 bytes with its CR LF, more than either limit, so every row is
        // stopped part-way.
        const QString text(8000, QLatin1Char('7'));
        if (const QString why = file_size_limit_skip_reason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // The lambda sends back either "written" or the failure kind's number, a space and the
        // reason, which the parent compares as one string.
        const std::optional<QByteArray> result = run_with_file_size_limit(limit, [&] {
            const Outcome written = write_text_file(path, text, writeMode);
            if (written)
                return QByteArray("written");
            // The kind crosses from the child process as its number.
            return QByteArray(QByteArray::number(int(written.failure().kind)) + ' ' + written.reason().toUtf8());
        });
        QVERIFY(result);
        // Each row must fail as TooLarge with the system's size reason, whichever mode it uses and
        // wherever the write was stopped.
        QCOMPARE(QString::fromUtf8(*result),
                 QString::number(int(Failure::Kind::TooLarge)) + QStringLiteral(" 文件超过了系统允许的大小"));
        // After a stopped Replace, the old bytes are intact and no temporary file remains. After a
        // stopped CreateNew, no file is left at all.
        if (writeMode == WriteMode::Replace) {
            QCOMPARE(bytes_of(path), old);
            QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{u"out.txt"_s});
        } else {
            QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
        }
    }

    void readOnlyFolderKeepsTheOldFile()
    {
        if (const QString why = read_only_folder_skip_reason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString sub = at(u"ro"_s);
        QVERIFY(QDir(dir_->path()).mkdir(u"ro"_s));
        put(sub + u"/f.txt", "old");
        // Removing the owner's write permission makes the folder refuse both rewriting f.txt and
        // creating g.txt.
        QVERIFY(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const Outcome written = write_text_file(sub + u"/f.txt", QStringLiteral("new"));
        const Outcome created = write_text_file(sub + u"/g.txt", QStringLiteral("new"), WriteMode::CreateNew);
        // Write permission is given back before any check, so QTemporaryDir can remove the folder
        // even when a check below ends the test early.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written.ok());
        QVERIFY(!created.ok());
        QCOMPARE(written.reason(), QStringLiteral("没有写入权限"));
        QCOMPARE(created.reason(), QStringLiteral("没有写入权限"));
        QCOMPARE(written.failure().kind, Failure::Kind::NoPermission);
        QCOMPARE(created.failure().kind, Failure::Kind::NoPermission);
        QCOMPARE(bytes_of(sub + u"/f.txt"), QByteArray("old"));
        QVERIFY(!QFileInfo::exists(sub + u"/g.txt"));
    }

    // What the system says about a failed write decides the kind the
    // callers act on and the words the user reads: a full disk and a denied
    // permission never look alike. Without the system's number, Qt's error
    // of the file decides.
    void writeFailureKinds_data()
    {
        // Error numbers come from the platform headers, so the rows differ between Windows and
        // other systems. Each row pairs a number with the kind callers act on and the reason the
        // user sees.
        QTest::addColumn<int>("systemError");
        QTest::addColumn<int>("kind"); // a Failure::Kind
        QTest::addColumn<QString>("reason");
#ifdef Q_OS_WIN
        QTest::addRow("disk full") << int(ERROR_DISK_FULL) << int(Failure::Kind::DiskFull)
                                   << QStringLiteral("磁盘空间已满");
        QTest::addRow("access denied") << int(ERROR_ACCESS_DENIED) << int(Failure::Kind::NoPermission)
                                       << QStringLiteral("没有写入权限");
        QTest::addRow("write protected") << int(ERROR_WRITE_PROTECT) << int(Failure::Kind::NoPermission)
                                         << QStringLiteral("没有写入权限");
        QTest::addRow("held by another program")
            << int(ERROR_SHARING_VIOLATION) << int(Failure::Kind::Busy) << QStringLiteral("文件正被其他程序使用");
        QTest::addRow("folder missing") << int(ERROR_PATH_NOT_FOUND) << int(Failure::Kind::NotFound)
                                        << QStringLiteral("文件夹不存在");
#else
        QTest::addRow("disk full") << int(ENOSPC) << int(Failure::Kind::DiskFull) << QStringLiteral("磁盘空间已满");
        QTest::addRow("access denied") << int(EACCES) << int(Failure::Kind::NoPermission)
                                       << QStringLiteral("没有写入权限");
        // A read-only disk shares the NoPermission kind with a denied access but has its own
        // reason.
        QTest::addRow("read-only disk") << int(EROFS) << int(Failure::Kind::NoPermission)
                                        << QStringLiteral("磁盘是只读的");
        QTest::addRow("file too large") << int(EFBIG) << int(Failure::Kind::TooLarge)
                                        << QStringLiteral("文件超过了系统允许的大小");
        QTest::addRow("folder missing") << int(ENOENT) << int(Failure::Kind::NotFound)
                                        << QStringLiteral("文件夹不存在");
        QTest::addRow("name taken") << int(EEXIST) << int(Failure::Kind::Refused) << QStringLiteral("同名文件已存在");
#endif
        // A system number of 0, with a file that was never opened, gives Refused with the general
        // write-error reason.
        QTest::addRow("nothing known") << 0 << int(Failure::Kind::Refused) << QStringLiteral("写入文件时出错");
    }
    void writeFailureKinds()
    {
        QFETCH(int, systemError);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        // The file is never opened: write_failure only reads its state together with the given
        // number.
        const QFile file(at(u"any.txt"_s));
        const Failure failed = write_failure(file, systemError);
        QCOMPARE(int(failed.kind), kind);
        QCOMPARE(failed.reason, reason);
    }

    void readText()
    {
        const QString path = at(u"in.txt"_s);
        put(path, "  \xce\xe5\xd0\xc7 01\r\n  ");
        // The GBK bytes are decoded, and spaces at the ends are trimmed while CR LF is kept.
        QCOMPARE(read_text_file(path), QStringLiteral("五星 01\r\n"));
        // A missing file and a folder both read as an empty QString, with no error reported.
        QCOMPARE(read_text_file(at(u"none.txt"_s)), QString());
        QCOMPARE(read_text_file(dir_->path()), QString());
    }

    void bytesAtStart()
    {
        const QString path = at(u"b.bin"_s);
        put(path, "ABCDEFG");
        // The explicit length 3 keeps the NUL byte, which the literal alone would cut off. The
        // first three bytes are replaced and the rest, "DEFG", stays, so the file is not
        // truncated.
        QVERIFY(write_bytes_at_start(path, QByteArray("xy\0", 3)).ok());
        QCOMPARE(bytes_of(path), QByteArray("xy\0DEFG", 7));
        // Ten bytes over a seven-byte file replace it whole and make the file longer.
        QVERIFY(write_bytes_at_start(path, QByteArray("0123456789")).ok());
        QCOMPARE(bytes_of(path), QByteArray("0123456789"));

        // A path with no file yet gets a new file holding just the written bytes.
        QVERIFY(write_bytes_at_start(at(u"new.bin"_s), QByteArray("n")).ok());
        QCOMPARE(read_file_bytes(at(u"new.bin"_s)), QByteArray("n"));

        const Outcome written = write_bytes_at_start(at(u"missing/b.bin"_s), QByteArray("n"));
        QVERIFY(!written.ok());
        QVERIFY(!written.reason().isEmpty());
        // The failed write in a missing folder leaves nothing to read, so read_file_bytes gives an
        // empty array.
        QCOMPARE(read_file_bytes(at(u"missing/b.bin"_s)), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestFileRules)
#include "test_file_rules.moc"
