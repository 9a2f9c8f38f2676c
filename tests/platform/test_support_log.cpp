// The support log: messages of the qimora.* categories land in a file, one
// line each, and the file stays under its cap by rotating to "<name>.1".
#include "platform/log_categories.h"
#include "platform/support_log.h"

#include <QtTest>

namespace {

// A file that cannot be opened reads as an empty string, so the checks fail on content rather than
// aborting.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestSupportLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cappedWithOneOlderFile();
    void oneLineAMessage();
    void onlyOurCategoriesAndWhatTheirRulesLetThrough();
    void enableDebugLetsEveryCategorysDetailThrough();
};

void TestSupportLog::cappedWithOneOlderFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qimora.log"));
    // 200 messages of this length run to several times the 1000-byte cap. The file must therefore
    // rotate repeatedly, and message 0 drops out of both files.
    SupportLog log(path, 1000);
    for (int i = 0; i < 200; ++i)
        QVERIFY(log.append(QtWarningMsg, "qimora.files", QStringLiteral("save failed %1").arg(i)));

    const QString current = readAll(path);
    const QString older = readAll(path + QStringLiteral(".1"));
    QVERIFY(QFileInfo(path).size() <= 1000);
    QVERIFY(QFileInfo(path + QStringLiteral(".1")).size() <= 1000);
    // If the older file holds more than 900 bytes, rotation only happened once the next line would
    // no longer fit.
    QVERIFY(QFileInfo(path + QStringLiteral(".1")).size() > 900); // rotated when full, not earlier
    QVERIFY(current.endsWith(QStringLiteral("warning qimora.files: save failed 199\n")));
    QVERIFY(!older.contains(QStringLiteral("failed 0\n")) && !current.contains(QStringLiteral("failed 0\n")));
    // Nothing between the two files is lost: the older file ends where the current begins.
    const int firstInCurrent = current.section(u'\n', 0, 0).section(u' ', -1).toInt();
    QVERIFY(older.endsWith(QStringLiteral("save failed %1\n").arg(firstInCurrent - 1)));
    // There is no third file: each rotation replaces the one older copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TestSupportLog::oneLineAMessage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qimora.log"));
    SupportLog log(path, 200);
    QVERIFY(log.append(QtWarningMsg, "qimora.online", QStringLiteral("no answer\r\nfrom server")));
    // The CR and the LF each become one space, which keeps the message on one line.
    QVERIFY(readAll(path).endsWith(QStringLiteral("qimora.online: no answer  from server\n")));
    // This message alone exceeds the 200-byte cap.
    QVERIFY(log.append(QtWarningMsg, "qimora.online", QString(500, u'x')));
    // The line is cut to fill the file exactly, and it still ends with a newline. The earlier line
    // has been rotated out, so only one line is left.
    QCOMPARE(QFileInfo(path).size(), 200);
    QVERIFY(readAll(path).endsWith(u'\n'));
    QCOMPARE(readAll(path).count(u'\n'), 1);
}

void TestSupportLog::onlyOurCategoriesAndWhatTheirRulesLetThrough()
{
    QTemporaryDir dir;
    // The folder does not exist yet, so install must create it.
    const QString folder = dir.filePath(QStringLiteral("data/Qimora")); // created on install
    const QString path = support_log_install(folder);
    QCOMPARE(path, folder + QStringLiteral("/qimora.log"));
    qCWarning(lcFiles) << "export failed: disk full";
    qCDebug(lcClipboard) << "debug is off by default";
    // An uncategorised warning must not reach the file.
    qWarning() << "a message of another category";
    // Turns on debug for qimora.online alone, then clears the rules again so that the default
    // (debug off) holds afterwards.
    QLoggingCategory::setFilterRules(QStringLiteral("qimora.online.debug=true"));
    qCDebug(lcOnline) << "asked-for debug";
    QLoggingCategory::setFilterRules(QString());
    // After uninstall, qimora messages no longer go to the file.
    support_log_uninstall();
    qCWarning(lcFiles) << "after uninstall";

    const QString text = readAll(path);
    QVERIFY2(text.contains(QStringLiteral(" warning qimora.files: export failed: disk full\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(" debug qimora.online: asked-for debug\n")));
    QVERIFY(!text.contains(QStringLiteral("off by default")));
    QVERIFY(!text.contains(QStringLiteral("another category")));
    QVERIFY(!text.contains(QStringLiteral("after uninstall")));
}

void TestSupportLog::enableDebugLetsEveryCategorysDetailThrough()
{
    QTemporaryDir dir;
    const QString path = support_log_install(dir.path());
    // Debug is still off at this point, so this line must be missing from the file.
    qCDebug(lcFiles) << "before";
    // After this call, debug from all three qimora categories reaches the file.
    support_log_enable_debug();
    qCDebug(lcFiles) << "files detail";
    qCDebug(lcOnline) << "online detail";
    qCDebug(lcClipboard) << "clipboard detail";
    // The rules are cleared before uninstalling, the same way as in the test above.
    QLoggingCategory::setFilterRules(QString());
    support_log_uninstall();

    const QString text = readAll(path);
    QVERIFY(!text.contains(QStringLiteral("before")));
    QVERIFY2(text.contains(QStringLiteral(" debug qimora.files: files detail\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(" debug qimora.online: online detail\n")));
    QVERIFY(text.contains(QStringLiteral(" debug qimora.clipboard: clipboard detail\n")));
}

QTEST_GUILESS_MAIN(TestSupportLog)
#include "test_support_log.moc"
