/*
 * Exercises the settings store: values go into a sectioned INI file with CRLF line ends, encoded
 * as the "Chinese as GBK" row shows. Line breaks inside a value are written as a [vbcrlf] marker,
 * and lone CR or LF are refused. Writes keep the rest of the file byte for byte, and a failed
 * write leaves no file. Other tests cover where the file is placed: beside a writable,
 * non-installed program, otherwise in a config folder, with a one-time move of a file the user
 * owns. They also cover how the signature is trimmed and how the kg value becomes a check state.
 * init() and cleanup() give each test function and each data row its own fresh temporary folder.
 */
#include "settings/ini_store.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

// Registered so that checkStateFromKg can use std::optional<int> as a data column.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Every write and read in these tests uses this section, so a new file begins with "[qianming]".
const QString section = u"qianming"_s;

// Four lines, each ending in CRLF including the last. Saved, it therefore holds four [vbcrlf]
// markers and no line break of its own.
const QString defaultSignature = u"以上计划由【Qimora缩水软件黄金版】随机出号\r\n"
                                 u"号码仅供参考，不包中，挂了勿喷\r\n"
                                 u"彩市无神，回头是岸，祝君好运\r\n"
                                 u"****************************\r\n"_s;

} // namespace

class TestIniStore : public QObject {
    Q_OBJECT

    QTemporaryDir *dir_ = nullptr;

    // Resolves a name inside the current test's temporary folder; mydata.ini is the default.
    QString path(const QString &name = u"mydata.ini"_s) const { return dir_->filePath(name); }

    // On a failed open this returns a visible marker rather than empty bytes, so a missing file
    // fails a comparison with readable output.
    static QByteArray bytesOf(const QString &p)
    {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return "<unreadable>";
        return f.readAll();
    }

    // Unlike bytesOf, an unreadable file gives empty bytes. It is only used after the file's
    // existence has already been checked.
    static QByteArray readFile(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // qFatal ends the whole run, because a test built on a fixture that was not written would
    // prove nothing.
    static void writeFile(const QString &p, const QByteArray &bytes)
    {
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture file");
    }

private Q_SLOTS:
    // QtTest calls this before every test function and every data row, so no row sees another
    // row's files.
    void init()
    {
        dir_ = new QTemporaryDir;
        QVERIFY(dir_->isValid());
    }
    // Deleting the QTemporaryDir removes the folder along with everything the test left in it.
    void cleanup()
    {
        delete dir_;
        dir_ = nullptr;
    }

    // Each row gives a value, the exact line it must produce in the file, and what reading it back
    // returns.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line"); // the value's line in the file
        QTest::addColumn<QString>("readBack");

        // Each CRLF inside the value becomes the marker, while the file's own line end after the
        // value stays a real CRLF.
        QTest::newRow("three lines") << u"one\r\ntwo\r\nthree"_s << QByteArray("qm=one[vbcrlf]two[vbcrlf]three")
                                     << u"one\r\ntwo\r\nthree"_s;
        // A final line break is encoded too, so it survives the round trip.
        QTest::newRow("three lines, final line break")
            << u"one\r\ntwo\r\nthree\r\n"_s << QByteArray("qm=one[vbcrlf]two[vbcrlf]three[vbcrlf]")
            << u"one\r\ntwo\r\nthree\r\n"_s;
        QTest::newRow("Chinese as GBK") << u"中文\r\n好运"_s
                                        << QByteArray("qm=\xd6\xd0\xce\xc4[vbcrlf]\xba\xc3\xd4\xcb")
                                        << u"中文\r\n好运"_s;
        // The marker text is not escaped when written, so a literal "[vbcrlf]" comes back as a
        // line break. This round trip does not return the value it was given.
        QTest::newRow("literal marker reads back as a line break")
            << u"a[vbcrlf]b"_s << QByteArray("qm=a[vbcrlf]b") << u"a\r\nb"_s;
        // Encoded, each side is 200 × 2 = 400 bytes, so the line runs to 3 + 400 + 8 + 400 = 811
        // bytes. The value must be neither cut at 255 nor split.
        QTest::newRow("longer than 255 bytes")
            << QString(200, u'中') + u"\r\n"_s + QString(200, u'文')
            << "qm=" + QByteArray("\xd6\xd0").repeated(200) + "[vbcrlf]" + QByteArray("\xce\xc4").repeated(200)
            << QString(200, u'中') + u"\r\n"_s + QString(200, u'文');
    }
    void roundTrip()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        QFETCH(QString, readBack);

        const QString p = path();
        // ini_write answers "ok" on success and an empty string on failure, as the refusal and
        // failed-write tests show.
        QCOMPARE(ini_write(section, u"qm"_s, value, p), u"ok"_s);
        // A new file holds just the section header and this one line, each ending in CRLF.
        QCOMPARE(bytesOf(p), "[qianming]\r\n" + line + "\r\n");
        QCOMPARE(ini_read(section, u"qm"_s, p), readBack);
    }

    // A lone LF, a lone CR, and a CR just before a CRLF pair are each refused.
    void loneLineBreakIsRefused_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("LF") << u"a\nb"_s;
        QTest::newRow("CR") << u"a\rb"_s;
        QTest::newRow("CR before a pair") << u"a\r\r\nb"_s;
    }
    void loneLineBreakIsRefused()
    {
        // Written as it is, it would split the value across lines of the file.
        QFETCH(QString, value);
        const QString p = path();
        // The same refusal is seen two ways: ini_write returns an empty string, while ini_save
        // returns an Outcome whose reason names the key.
        QCOMPARE(ini_write(section, u"qm"_s, value, p), QString());
        const Outcome saved = ini_save(section, u"qm"_s, value, p);
        QVERIFY(!saved.ok());
        QCOMPARE(saved.reason(), u"“qm”的值含有单独的换行符"_s);
        // A refused value creates no file.
        QVERIFY(!QFile::exists(p));
    }

    void savedSettingsFile()
    {
        // What a save of the default panel leaves on disk, then reads back.
        const QString p = path();
        // kg is written before qm, and the checks below expect the lines in that order.
        QCOMPARE(ini_write(section, u"kg"_s, u"1"_s, p), u"ok"_s);
        QCOMPARE(ini_write(section, u"qm"_s, signature_for_save(defaultSignature), p), u"ok"_s);

        const QByteArray bytes = bytesOf(p);
        QVERIFY2(bytes.startsWith("[qianming]\r\nkg=1\r\nqm=\xd2\xd4\xc9\xcf"), bytes.left(40).constData());
        QVERIFY(bytes.endsWith("****************************[vbcrlf]\r\n"));
        // The three CRLFs are the header, the kg line and the qm line. All four of the signature's
        // line breaks became markers instead.
        QCOMPARE(bytes.count("\r\n"), 3);
        QCOMPARE(bytes.count("[vbcrlf]"), 4);
        // The default signature has no spaces at its ends, so signature_for_save leaves it as is
        // and it reads back unchanged.
        QCOMPARE(ini_read(section, u"qm"_s, p), defaultSignature);
        QCOMPARE(ini_read(section, u"kg"_s, p), u"1"_s);
    }

    void writeKeepsOtherContent()
    {
        const QString p = path();
        // The file has a comment line before the section, an extra key after qm, and another
        // section with its own qm.
        const QByteArray before = "; kept\r\n[qianming]\r\nkg=0\r\nqm=old\r\nextra=1\r\n[other]\r\nqm=x\r\n";
        writeFile(p, before);
        QCOMPARE(ini_write(section, u"qm"_s, u"a\r\nb"_s, p), u"ok"_s);
        // Only qianming's qm line is replaced, in place. Everything else, including the other
        // section's qm, is kept byte for byte.
        QCOMPARE(bytesOf(p), QByteArray(before).replace("qm=old", "qm=a[vbcrlf]b"));
    }

    void readGivesEmptyText_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<none>": no file at all
        QTest::newRow("no file") << QByteArray("<none>");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("other section") << QByteArray("[other]\r\nqm=x\r\n");
        QTest::newRow("other key") << QByteArray("[qianming]\r\nkg=1\r\n");
        // Invalid bytes and a header with no closing bracket never open the section. The qm=x
        // before it therefore does not count, and the read gives empty text rather than failing.
        QTest::newRow("garbage") << QByteArray("\xff\xfe\x80qm=x\r\n\x1b[qianming\r\n");
    }
    void readGivesEmptyText()
    {
        QFETCH(QByteArray, file);
        const QString p = path();
        if (file != "<none>")
            writeFile(p, file);
        QCOMPARE(ini_read(section, u"qm"_s, p), QString());
    }

    void failedWriteLeavesNoFile()
    {
        // A regular file is used as a folder in the path, so creating mydata.ini under it cannot
        // succeed.
        const QString blocker = path(u"blocker"_s);
        writeFile(blocker, "x");
        const QString p = blocker + u"/mydata.ini"_s;
        // The reason reaches the support log (the test fails without it),
        // named with the key, never with the value.
        const Outcome saved = ini_save(section, u"kg"_s, u"1"_s, p);
        QVERIFY(!saved.ok());
        QVERIFY(!saved.reason().isEmpty());
        // QtTest only matches a message registered before the call that logs it. The expected
        // warning names the section, the key, the path and the same reason ini_save gave; the
        // reason is escaped because the pattern is a regular expression.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^settings qianming kg not saved to .*mydata\\.ini - "_s +
                                                QRegularExpression::escape(saved.reason()) + u'$'));
        // The failed write returns empty text and, like the refused value, creates no file.
        QCOMPARE(ini_write(section, u"kg"_s, u"1"_s, p), QString());
        QVERIFY(!QFile::exists(p));
        QCOMPARE(ini_read(section, u"kg"_s, p), QString());
    }

    void settingsBesideWritableProgram()
    {
        const QString program = path(u"program"_s);
        const QString config = path(u"config/qimora"_s);
        QVERIFY(QDir().mkpath(program));
        // A folder that exists and can be written, with no install place given, keeps the settings
        // beside the program.
        QCOMPARE(settings_file_path(program, config), QDir(program).filePath(u"mydata.ini"_s));
        // The probe leaves nothing behind, and the fallback folder is not made.
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!QFileInfo::exists(config));
    }

    // Three program folders that cannot hold the file: one below a regular file, one that does not
    // exist, and none given.
    void settingsInConfigFolderWhenProgramFolderIsNotWritable_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("folder under a regular file") << u"blocker/program"_s;
        QTest::newRow("missing folder") << u"gone"_s;
        QTest::newRow("no folder given") << QString();
    }
    void settingsInConfigFolderWhenProgramFolderIsNotWritable()
    {
        QFETCH(QString, program);
        writeFile(path(u"blocker"_s), "x");
        const QString programDir = program.isEmpty() ? QString() : path(program);
        const QString config = path(u"config/qimora"_s);
        const QString got = settings_file_path(programDir, config);
        // The fallback is the config folder. settings_file_path creates that folder, so the write
        // that follows succeeds.
        QCOMPARE(got, QDir(config).filePath(u"mydata.ini"_s));
        QVERIFY(QFileInfo(config).isDir());
        QCOMPARE(ini_write(section, u"kg"_s, u"1"_s, got), u"ok"_s);
    }

    // An installed program keeps the settings in the user's folder even
    // where it could write beside itself (root under /usr/bin), and takes a
    // file an earlier start left there along, once, when it is the user's.
    void settingsOfAnInstalledProgram_data()
    {
        // besideFile: a file already exists in the program folder. usersOwn: what the ownership
        // callback answers.
        QTest::addColumn<bool>("besideFile");
        QTest::addColumn<bool>("usersOwn");
        QTest::addColumn<bool>("userHasOne");
        // userHasOne says the config folder already holds a file; userFileAfter is the content
        // expected there afterwards.
        QTest::addColumn<QByteArray>("userFileAfter"); // empty: none
        QTest::addColumn<bool>("besideKept");
        QTest::newRow("nothing beside") << false << true << false << QByteArray() << false;
        // Tracing this row: a file beside the program, owned by the user, and none in the config
        // folder. It moves, so the user's file then reads "beside" and no file is left beside the
        // program.
        QTest::newRow("the user's own file moves") << true << true << false << QByteArray("beside") << false;
        QTest::newRow("another's file stays") << true << false << false << QByteArray() << true;
        // An existing user file is kept and the beside file is left alone. Ownership is not even
        // asked, because nothing could move.
        QTest::newRow("the user's own one wins") << true << true << true << QByteArray("user") << true;
    }
    void settingsOfAnInstalledProgram()
    {
        QFETCH(bool, besideFile);
        QFETCH(bool, usersOwn);
        QFETCH(bool, userHasOne);
        QFETCH(QByteArray, userFileAfter);
        QFETCH(bool, besideKept);
        const QString program = path(u"usr/bin"_s);
        const QString config = path(u"config/qimora"_s);
        QVERIFY(QDir().mkpath(program));
        const QString beside = QDir(program).filePath(u"mydata.ini"_s);
        const QString user = QDir(config).filePath(u"mydata.ini"_s);
        if (besideFile)
            writeFile(beside, "beside");
        if (userHasOne) {
            QVERIFY(QDir().mkpath(config));
            writeFile(user, "user");
        }
        QStringList asked;
        // ProgramPlace::System makes the call treat the program as installed. The lambda stands in
        // for the ownership check and records every path it is asked about.
        const QString got = settings_file_path(program, config, ProgramPlace::System, [&](const QString &p) {
            asked << p;
            return usersOwn;
        });
        // For an installed program, every row ends up with the config folder's file.
        QCOMPARE(got, user);
        QCOMPARE(QFileInfo::exists(beside), besideKept);
        if (besideKept)
            QCOMPARE(readFile(beside), QByteArray("beside"));
        QCOMPARE(QFileInfo::exists(user), !userFileAfter.isEmpty());
        if (!userFileAfter.isEmpty())
            QCOMPARE(readFile(user), userFileAfter);
        // Ownership is only asked about a file that could move.
        QCOMPARE(asked, besideFile && !userHasOne ? QStringList{beside} : QStringList());
        // The program's folder takes no new file.
        QVERIFY(!QFileInfo::exists(beside) || besideFile);
    }

    // Matching is against the roots given in systemLocations: a root itself counts, "/usr2" is not
    // under "/usr", and ".." is resolved before comparing.
    void systemLocations_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<bool>("system");
        QTest::newRow("package prefix") << u"/usr/bin"_s << true;
        QTest::newRow("local prefix") << u"/usr/local/bin"_s << true;
        QTest::newRow("a root itself") << u"/opt"_s << true;
        QTest::newRow("only a like name") << u"/usr2/bin"_s << false;
        QTest::newRow("home folder") << u"/home/wang/qimora"_s << false;
        QTest::newRow("Program Files") << u"C:/Program Files/Qimora"_s << true;
        QTest::newRow("unzipped on the desktop") << u"C:/Users/wang/Desktop/qimora"_s << false;
        QTest::newRow("dots taken out") << u"/home/wang/../../usr/bin"_s << true;
    }
    void systemLocations()
    {
        QFETCH(QString, dir);
        QFETCH(bool, system);
        // The roots are passed explicitly, so the result does not depend on the machine running
        // the test.
        QCOMPARE(is_system_location(dir, {u"/usr"_s, u"/opt"_s, u"C:/Program Files"_s}), system);
    }

    // Uses this platform's real install roots, not a list built for the test.
    void installRootsOfThisSystem()
    {
#ifdef Q_OS_WIN
        // The installer's per-user folder counts as installed; the user's
        // desktop, where the zip is unpacked, does not.
        const QString local = qEnvironmentVariable("LOCALAPPDATA");
        QVERIFY(!local.isEmpty());
        QVERIFY(is_system_location(local + u"/Programs/Qimora"_s, system_install_roots()));
        QVERIFY(!is_system_location(local + u"/Qimora"_s, system_install_roots()));
        QVERIFY(is_system_location(qEnvironmentVariable("ProgramFiles") + u"/Qimora"_s, system_install_roots()));
#else
        QVERIFY(is_system_location(u"/usr/bin"_s, system_install_roots()));
        QVERIFY(!is_system_location(QDir::homePath() + u"/qimora"_s, system_install_roots()));
#endif
    }

    // A file the test has just written is the user's own; a path with no file is not.
    void ownFiles()
    {
        const QString mine = path(u"mine"_s);
        writeFile(mine, "x");
        QVERIFY(file_is_users_own(mine));
        QVERIFY(!file_is_users_own(path(u"missing"_s)));
#ifndef Q_OS_WIN
        // A file of root's is not an ordinary user's, and the other way round.
        QCOMPARE(file_is_users_own(u"/etc/passwd"_s), ::geteuid() == 0);
#endif
    }

    // Only ordinary spaces at the ends are trimmed. Tabs, ideographic spaces and line breaks stay,
    // and trimming stops at a line break: "  \r\na\r\n  " keeps "\r\na\r\n".
    void signatureForSave_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("saved");
        QTest::newRow("spaces at both ends") << u"  a b  "_s << u"a b"_s;
        QTest::newRow("line breaks at the ends stay") << u"\r\na\r\n"_s << u"\r\na\r\n"_s;
        QTest::newRow("spaces outside line breaks") << u"  \r\na\r\n  "_s << u"\r\na\r\n"_s;
        QTest::newRow("tabs stay") << u"\ta\t"_s << u"\ta\t"_s;
        QTest::newRow("ideographic spaces stay") << u"\u3000a\u3000"_s << u"\u3000a\u3000"_s;
        // A value made only of spaces trims to nothing.
        QTest::newRow("only spaces") << u"   "_s << QString();
    }
    void signatureForSave()
    {
        QFETCH(QString, text);
        QFETCH(QString, saved);
        QCOMPARE(signature_for_save(text), saved);
    }

    // An empty value gives no state. Otherwise a number is read from the start after any blanks:
    // nonzero gives 1, and zero or no number gives 0. For example, "0x1" reads 0 and stops at the
    // "x", so the state is 0, while "0.5" gives 1.
    void checkStateFromKg_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::optional<int>>("state");
        QTest::newRow("empty") << QString() << std::optional<int>();
        QTest::newRow("0") << u"0"_s << std::optional<int>(0);
        QTest::newRow("1") << u"1"_s << std::optional<int>(1);
        QTest::newRow("7 means on") << u"7"_s << std::optional<int>(1);
        QTest::newRow("-1 means on") << u"-1"_s << std::optional<int>(1);
        QTest::newRow("leading blanks") << u" \t1"_s << std::optional<int>(1);
        QTest::newRow("text after the number") << u"1abc"_s << std::optional<int>(1);
        QTest::newRow("00") << u"00"_s << std::optional<int>(0);
        QTest::newRow("+0") << u"+0"_s << std::optional<int>(0);
        QTest::newRow("0.5") << u"0.5"_s << std::optional<int>(1);
        QTest::newRow("0x1 is zero then text") << u"0x1"_s << std::optional<int>(0);
        QTest::newRow("no number") << u"abc"_s << std::optional<int>(0);
        QTest::newRow("blanks only") << u"  "_s << std::optional<int>(0);
    }
    void checkStateFromKg()
    {
        QFETCH(QString, value);
        QFETCH(std::optional<int>, state);
        QCOMPARE(check_state_from_kg(value), state);
    }
};

// Builds main() on QCoreApplication, since only files are touched.
QTEST_GUILESS_MAIN(TestIniStore)
#include "test_ini_store.moc"
