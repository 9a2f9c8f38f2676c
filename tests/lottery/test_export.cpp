/*
 * Tests the export path. export_bet_count adds up the two half counts, export_file_name builds a
 * name from the play name, count, time and locale, and unique_export_path finds a free name in a
 * folder. export_result writes the trimmed text to the FakeDesktop folder, and export_message
 * turns the outcome into the text shown to the user. init() rebuilds a "desk" folder inside one
 * QTemporaryDir before each test function, so no test sees files left by another. The failure
 * tests check that nothing is written, and that the message gives the reason and the folder. The
 * full-disk, file-size-limit and read-only cases skip whenever the system_limits helpers report
 * that the machine cannot set them up.
 */
#include "fakes.h"
#include "file_size_limit.h"
#include "lottery/export_name.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "system_limits.h"

using namespace Qt::StringLiterals;

namespace {

// The C locale gives a 24-hour time with no AM/PM, so the expected file names do not depend on the
// machine's locale.
const QLocale kC = QLocale::c();

// On failure this returns a marker instead of empty bytes, so a failing compare shows the file
// could not be read and does not look like an empty file.
QByteArray bytes_of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Creates an empty file, or empties an existing one. A failed open records the failure and returns
// from this helper only.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList files_in(const QString &folder)
{
    // Hidden and System are included so that dot files and dangling links also count as files in
    // the folder.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

private:
    // One temporary directory serves the whole test object; the desk folder inside it is rebuilt
    // for each test.
    QTemporaryDir dir_;
    FakeDesktop desktop_;

private Q_SLOTS:
    void init()
    {
        QVERIFY(dir_.isValid());
        desktop_.folder = dir_.path() + QStringLiteral("/desk");
        // Removing and recreating the folder clears files left by an earlier test, such as a name
        // that would push unique_export_path to a " (2)" suffix.
        QDir(desktop_.folder).removeRecursively();
        QVERIFY(QDir().mkpath(desktop_.folder));
    }

    void betCount_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("count");
        // The two halves are added: 50 + 50 = 100.
        QTest::addRow("halves") << "50"
                                << "50" << 100;
        QTest::addRow("odd") << "3"
                             << "2" << 5;
        QTest::addRow("cleared") << "0"
                                 << "0" << 0;
        // Text that does not start with digits counts as 0, so only the second half's 7 remains.
        QTest::addRow("not a number counts 0") << "前一半"
                                               << "7" << 7;
        // The leading digits of "12注" give 12, and the empty second half counts as 0.
        QTest::addRow("leading number") << "12注"
                                        << "" << 12;
        // 2147483647 + 5 does not wrap around: the sum stays at the largest int.
        QTest::addRow("32-bit limit") << "2147483647"
                                      << "5" << 2147483647;
    }
    void betCount()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, count);
        QCOMPARE(export_bet_count(first, second), count);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        // The time is written with semicolons between its fields, after the count, 注 and a space.
        QTest::addRow("11x5, 24-hour") << QStringLiteral("11x5前二直选") << 100 << QTime(14, 5, 33) << kC
                                       << QStringLiteral("11x5前二直选100注 14;05;33.txt");
        // Hours, minutes and seconds are all padded to two digits, and a count of 0 is still
        // written.
        QTest::addRow("leading zeros") << QStringLiteral("五星直选") << 0 << QTime(9, 7, 5) << kC
                                       << QStringLiteral("五星直选0注 09;07;05.txt");
        QTest::addRow("Chinese system") << QStringLiteral("二星直选") << 98 << QTime(9, 7, 5)
                                        << QLocale(QLocale::Chinese, QLocale::China)
                                        << QStringLiteral("二星直选98注 09;07;05.txt");
        // A US English locale gives the 12-hour form, with the hour not padded and PM after the
        // seconds, so the time format follows the locale passed in.
        QTest::addRow("12-hour system") << QStringLiteral("前二直选") << 2 << QTime(14, 5, 33)
                                        << QLocale(QLocale::English, QLocale::UnitedStates)
                                        << QStringLiteral("前二直选2注 2;05;33 PM.txt");
    }
    void fileName()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QTime, time);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(export_file_name(name, count, time, locale), expected);
    }

    void uniquePath()
    {
        const QString folder = desktop_.folder;
        const QString name = QStringLiteral("五星直选4注 09;07;05.txt");
        // A free name is used as it is.
        QCOMPARE(unique_export_path(folder, name), folder + u'/' + name);
        touch(folder + u'/' + name);
        // A taken name gets " (2)" inserted before the extension.
        QCOMPARE(unique_export_path(folder, name), folder + QStringLiteral("/五星直选4注 09;07;05 (2).txt"));
        // A dangling link is taken too: a new file cannot be created there.
        QVERIFY(
            QFile::link(folder + QStringLiteral("/nowhere"), folder + QStringLiteral("/五星直选4注 09;07;05 (2).txt")));
        // The dangling link in the " (2)" slot counts as taken, so the next number, 3, is used.
        QCOMPARE(unique_export_path(folder, name), folder + QStringLiteral("/五星直选4注 09;07;05 (3).txt"));
        touch(folder + QStringLiteral("/plain"));
        // A name without an extension gets the suffix at its end.
        QCOMPARE(unique_export_path(folder, QStringLiteral("plain")), folder + QStringLiteral("/plain (2)"));
    }

    void exportWritesTheFileAndSaysSo()
    {
        // Leading and trailing spaces are trimmed, but the CR LF inside and at the end is kept.
        const QString text = QStringLiteral("  01 02\r\n03 04\r\n  ");
        const ExportOutcome out =
            export_result(text, 2, QStringLiteral("11x5前二直选"), desktop_, QTime(14, 5, 33), kC);
        const QString fileName = QStringLiteral("11x5前二直选2注 14;05;33.txt");
        QVERIFY(out.ok());
        QCOMPARE(out->fileName, fileName);
        QCOMPARE(out->path, desktop_.folder + u'/' + fileName);
        // kExportTitle is the dialog title that goes with export_message.
        QCOMPARE(kExportTitle, QStringLiteral("提示"));
        QCOMPARE(export_message(out), QStringLiteral("导出成功\r\n\r\n位于桌面\r\n\r\n文件名称:") + fileName);
        // After trimming, the text ends in its own CR LF and one more CR LF is added, which gives
        // two at the end of the file.
        QCOMPARE(bytes_of(out->path), QByteArray("01 02\r\n03 04\r\n\r\n"));
        // Exactly one file is left in the folder, and no other file sits beside it.
        QCOMPARE(files_in(desktop_.folder), QStringList{fileName});
    }

    // Two exports in the same second with the same play and count would get the same name. The
    // second must get " (2)" and the first file must keep its own content.
    void sameSecondNeverOverwrites()
    {
        const QTime now(9, 7, 5);
        const ExportOutcome first =
            export_result(QStringLiteral("first"), 0, QStringLiteral("五星直选"), desktop_, now, kC);
        const ExportOutcome second =
            export_result(QStringLiteral("second"), 0, QStringLiteral("五星直选"), desktop_, now, kC);
        QVERIFY(first.ok());
        QVERIFY(second.ok());
        QCOMPARE(second->fileName, QStringLiteral("五星直选0注 09;07;05 (2).txt"));
        QVERIFY(export_message(second).endsWith(QStringLiteral("文件名称:五星直选0注 09;07;05 (2).txt")));
        // Each file holds its own text followed by a CR LF.
        QCOMPARE(bytes_of(first->path), QByteArray("first\r\n"));
        QCOMPARE(bytes_of(second->path), QByteArray("second\r\n"));
    }

    void largeResult()
    {
        // 100,000 five-star bets, wrapped four a line: about 600,000 characters.
        QString text;
        for (int i = 0; i < 100000; ++i) {
            // Each bet is five zero-padded digits plus a space, 6 characters, so 100,000 bets give
            // 600,000 characters before the CR LFs.
            text += QStringLiteral("%1 ").arg(i, 5, 10, QLatin1Char('0'));
            if (i % 4 == 3)
                text += QStringLiteral("\r\n");
        }
        QVERIFY(text.size() >= 600000);
        const ExportOutcome out = export_result(text, 100000, QStringLiteral("五星直选"), desktop_, QTime(1, 2, 3), kC);
        QVERIFY(out.ok());
        // Only spaces are trimmed: the closing line break stays, and one more follows.
        QVERIFY(text.endsWith(QStringLiteral(" \r\n")));
        // The text holds only digits, spaces and CR LF, so its Latin-1 bytes are the expected file
        // content, with the added CR LF after them.
        QCOMPARE(bytes_of(out->path), text.toLatin1() + "\r\n");
    }

    void failuresWriteNothing_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        // An empty folder stands for a desktop that cannot be found at all.
        QTest::addRow("desktop unknown") << QString() << QStringLiteral("找不到桌面文件夹");
        QTest::addRow("folder missing") << QStringLiteral("gone") << QStringLiteral("桌面文件夹不存在");
        // "afile" exists as a plain file, so pointing the desktop at it tests a path that is not a
        // folder.
        QTest::addRow("a file in place of the folder")
            << QStringLiteral("afile") << QStringLiteral("桌面路径不是文件夹");
    }
    void failuresWriteNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        // The plain file is created in every row, so the third row has a target and every row can
        // check it is still empty afterwards.
        touch(dir_.filePath(u"afile"_s));
        FakeDesktop desktop;
        desktop.folder = folder.isEmpty() ? QString() : dir_.filePath(folder);
        // A snapshot of the temporary directory, used to prove the failed export created nothing
        // anywhere in it.
        const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        // The support log gets the same reason; the test fails if it does not.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^export failed: ") + QRegularExpression::escape(reason)));
        // ignoreMessage is set before the call, so the warning must be logged during export_result
        // or export_message.
        const ExportOutcome out =
            export_result(QStringLiteral("01 02"), 2, QStringLiteral("二星直选"), desktop, QTime(1, 2, 3), kC);
        const QString message = export_message(out);
        QVERIFY(!out.ok());
        // All three rows report the kind NotFound.
        QCOMPARE(out.failure().kind, Failure::Kind::NotFound);
        QVERIFY2(message.contains(QStringLiteral("没有导出任何文件")), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("导出成功")));
        // When a folder is known, the message shows it with the platform's native separators.
        if (!folder.isEmpty())
            QVERIFY2(message.contains(QDir::toNativeSeparators(desktop.folder)), qPrintable(message));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // The plain file is still empty, so nothing was written through the path that is not a
        // folder.
        QCOMPARE(bytes_of(dir_.filePath(u"afile"_s)), QByteArray());
    }

    // The disk fills during the write: the reason is named, the folder too,
    // and no cut file is left on the desktop.
    void stoppedWrite_data()
    {
        // True mounts a 64 KiB tmpfs over the desk folder; false runs the export under a 64 KiB
        // file-size limit.
        QTest::addColumn<bool>("smallDisk"); // else a file-size limit in a child process
        QTest::addColumn<QString>("reason");
        QTest::addRow("file-size limit") << false << QStringLiteral("文件超过了系统允许的大小");
        QTest::addRow("full disk") << true << QStringLiteral("磁盘空间已满");
    }
    void stoppedWrite()
    {
        QFETCH(bool, smallDisk);
        QFETCH(QString, reason);
        // 100,000 two-star bets, far more than either limit lets through.
        QString text;
        // 100,000 bets of 3 characters each make 300,000 characters, well over 64 KiB.
        for (int i = 0; i < 100000; ++i)
            text += QStringLiteral("%1 ").arg(i % 100, 2, 10, QLatin1Char('0'));
        // The lambda returns the message as UTF-8 bytes, so run_with_file_size_limit can hand it
        // back as a QByteArray.
        auto exportIt = [&] {
            return export_message(export_result(text, 100000, QStringLiteral("二星直选"), desktop_, QTime(1, 2, 3), kC))
                .toUtf8();
        };
        QString message;
        if (smallDisk) {
            // An empty reason means the machine can set up the case; otherwise the row is skipped
            // with that reason.
            if (const QString why = small_disk_skip_reason(); !why.isEmpty())
                QSKIP(qPrintable(why));
            // The tmpfs is mounted over the desk folder, so the write fills it. A non-zero exit
            // from mount skips the row and does not fail it.
            if (QProcess::execute(QStringLiteral("mount"),
                                  {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                   QStringLiteral("size=64k"), QStringLiteral("tmpfs"), desktop_.folder}) != 0)
                QSKIP("this machine does not let a tmpfs be mounted");
            message = QString::fromUtf8(exportIt());
            // The files are listed before unmounting, because after umount the folder shows the
            // empty directory underneath again.
            const QStringList left = files_in(desktop_.folder);
            // Unmounting comes before any check, so a failing QVERIFY, which returns at once, does
            // not leave the tmpfs mounted.
            QProcess::execute(QStringLiteral("umount"), {desktop_.folder});
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u',')));
        } else {
            if (const QString why = file_size_limit_skip_reason(); !why.isEmpty())
                QSKIP(qPrintable(why));
            const std::optional<QByteArray> out = run_with_file_size_limit(64 * 1024, exportIt);
            QVERIFY(out);
            message = QString::fromUtf8(*out);
            // The cut-off file must not remain in the folder.
            QVERIFY(files_in(desktop_.folder).isEmpty());
        }
        QVERIFY2(message.contains(QStringLiteral("没有导出任何文件")), qPrintable(message));
        // The reason appears inside the parentheses of the write-failure line, so the full text is
        // matched.
        QVERIFY2(message.contains(QStringLiteral("原因：无法写入文件（") + reason + QStringLiteral("）")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("位置：") + desktop_.folder), qPrintable(message));
    }

    void readOnlyDesktop()
    {
        if (const QString why = read_only_folder_skip_reason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Read and execute only: the folder can be listed but no file can be created in it.
        QVERIFY(QFile::setPermissions(desktop_.folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const ExportOutcome out =
            export_result(QStringLiteral("01 02"), 2, QStringLiteral("二星直选"), desktop_, QTime(1, 2, 3), kC);
        // Write permission is restored before any check, so a failing check does not leave a
        // folder the temporary directory cannot clean up.
        QFile::setPermissions(desktop_.folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!out.ok());
        // A folder without write permission is reported as NoPermission, not NotFound.
        QCOMPARE(out.failure().kind, Failure::Kind::NoPermission);
        QVERIFY(export_message(out).contains(QStringLiteral("无法写入文件")));
        // The message names the file it tried to write, even though none was created.
        QVERIFY(export_message(out).contains(QStringLiteral("二星直选2注 01;02;03.txt")));
        QVERIFY(files_in(desktop_.folder).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
