// The install identifier, its per-user store and the usage ping request.
#include "fakes.h"

#include "common/rng.h"
#include "online/install_id.h"
#include "online/web_helpers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

// The fake store keys each value by the three parts that QtSettingsStore::value takes, joined with
// slashes.
const QString kStoreKey = QStringLiteral("Zandrel_suiji/Startup/key");

// Builds a local date-time from all six parts.
QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

class TestInstallId : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dateDigits_data();
    void dateDigits();
    void randomDigits();
    void storedIdIsReused();
    void missingIdIsMadeAndSaved();
    void storeFaultsGiveNoId_data();
    void storeFaultsGiveNoId();
    void qtStoreKeepsValues();
    void qtStoreReportsWriteFailure();
    void pingRequest_data();
    void pingRequest();
};

void TestInstallId::dateDigits_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("digits");

    // Year, month, day and hour go in unpadded, then minutes and seconds as two digits each:
    // 2020-2-24 13:05:06 gives 2020 2 24 13 05 06.
    QTest::newRow("example") << at(2020, 2, 24, 13, 5, 6) << "2020224130506";
    // Here the hour is a bare 0: 2021, 1, 1, 0, 00, 00 makes 11 digits in all.
    QTest::newRow("midnight, single-digit day and month") << at(2021, 1, 1, 0, 0, 0) << "20211100000";
    QTest::newRow("two-digit everything") << at(2023, 12, 31, 23, 59, 59) << "20231231235959";
}

void TestInstallId::dateDigits()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, digits);
    // A seeded Rng keeps the random part repeatable, and only the date part is compared.
    Rng rng(7);
    const QString id = install_id_make(now, rng);
    // The identifier is the date digits, a colon, and exactly four digits.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+:\\d{4}$")).match(id).hasMatch(), qPrintable(id));
    QCOMPARE(id.section(u':', 0, 0), digits);
}

void TestInstallId::randomDigits()
{
    // The four digits are the tail of floor(r * 999999) + 999999: they vary
    // between random sources and cover the whole 0000-9999 range.
    std::set<QString> seen;
    std::set<QChar> firstDigits;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Rng rng(seed);
        const QString code = install_id_make(at(2020, 2, 24, 13, 5, 6), rng).section(u':', 1);
        QCOMPARE(code.size(), 4);
        seen.insert(code);
        firstDigits.insert(code.front());
    }
    // 400 draws from 10000 possible codes can repeat, so the bound is above 350 rather than
    // exactly 400, and every leading digit from 0 to 9 must turn up.
    QVERIFY(seen.size() > 350);
    QCOMPARE(firstDigits.size(), std::size_t(10));

    // A fixed seed pins the whole identifier.
    Rng a(42), b(42);
    QCOMPARE(install_id_make(at(2020, 2, 24, 13, 5, 6), a), install_id_make(at(2020, 2, 24, 13, 5, 6), b));
}

void TestInstallId::storedIdIsReused()
{
    FakeSettingsStore store;
    // A stored value comes back as it is, whatever the clock or rng would give.
    store.values[kStoreKey] = QStringLiteral("2019111093000:1234");
    Rng rng(1);
    const Result<QString> id = install_id_get(store, at(2024, 5, 6, 7, 8, 9), rng);
    QVERIFY(id.ok());
    QCOMPARE(*id, QStringLiteral("2019111093000:1234"));
    // Reusing a stored value must not write to the store.
    QCOMPARE(store.writes, 0);
}

void TestInstallId::missingIdIsMadeAndSaved()
{
    FakeSettingsStore store;
    Rng rng(3);
    const Result<QString> id = install_id_get(store, at(2020, 2, 24, 13, 5, 6), rng);
    QVERIFY(id.ok());
    // The date part comes from the moment passed in.
    QVERIFY(id->startsWith(QStringLiteral("2020224130506:")));
    QCOMPARE(store.values.size(), std::size_t(1));
    QCOMPARE(store.values[kStoreKey], *id);

    // The next run reads it back unchanged.
    Rng other(99);
    // A different clock and seed prove that the second call reads the identifier rather than
    // making a new one.
    const Result<QString> again = install_id_get(store, at(2030, 1, 1, 1, 1, 1), other);
    QVERIFY(again.ok());
    QCOMPARE(*again, *id);
    // Only the first call wrote.
    QCOMPARE(store.writes, 1);
}

void TestInstallId::storeFaultsGiveNoId_data()
{
    QTest::addColumn<bool>("failReads");
    QTest::addColumn<bool>("failWrites");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QString>("logged");
    // A failed read stops before an identifier is made, so nothing is written.
    QTest::newRow("unreadable") << true << false << 0
                                << QStringLiteral("install identifier not read: store not readable");
    // An identifier is made and one write is tried, and the failed write still means no identifier
    // is returned.
    QTest::newRow("unwritable") << false << true << 1
                                << QStringLiteral("install identifier not saved: store not writable");
}

void TestInstallId::storeFaultsGiveNoId()
{
    QFETCH(bool, failReads);
    QFETCH(bool, failWrites);
    QFETCH(int, writes);
    QFETCH(QString, logged);
    FakeSettingsStore store;
    store.failReads = failReads;
    store.failWrites = failWrites;
    Rng rng(5);
    // The store's reason reaches the log; the test fails without it.
    QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(logged));
    const Result<QString> id = install_id_get(store, at(2020, 2, 24, 13, 5, 6), rng);
    QVERIFY(!id.ok());
    // The returned reason is the logged text after the first ": ", for example "store not
    // readable".
    QCOMPARE(id.reason(), logged.section(QStringLiteral(": "), 1));
    QCOMPARE(store.writes, writes);
}

void TestInstallId::qtStoreKeepsValues()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        // The inner scope ends this store before a fresh one reads the folder, as the next run
        // would.
        QtSettingsStore store(dir.path());
        const Result<QString> empty =
            store.value(QStringLiteral("Zandrel_suiji"), QStringLiteral("Startup"), QStringLiteral("key"));
        // A missing key reads as an empty string with success, not as a failure.
        QVERIFY(empty.ok());
        QCOMPARE(*empty, QString());
        Rng rng(11);
        QVERIFY(install_id_get(store, at(2020, 2, 24, 13, 5, 6), rng).ok());
    }
    // A fresh store (the next run) sees the saved identifier.
    QtSettingsStore again(dir.path());
    const Result<QString> stored =
        again.value(QStringLiteral("Zandrel_suiji"), QStringLiteral("Startup"), QStringLiteral("key"));
    QVERIFY(stored && stored->startsWith(QStringLiteral("2020224130506:")));
    Rng rng(12);
    const Result<QString> id = install_id_get(again, at(2031, 1, 1, 0, 0, 0), rng);
    QVERIFY(id.ok());
    // The later date and the new seed change nothing, because the saved identifier comes back.
    QCOMPARE(*id, *stored);

    QFile file(dir.filePath(QStringLiteral("Zandrel_suiji.conf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("[Startup]"));
    // The value is accepted either bare or quoted.
    QVERIFY(content.contains(QByteArray("key=" + stored->toLatin1())) ||
            content.contains(QByteArray("key=\"" + stored->toLatin1())));
}

void TestInstallId::qtStoreReportsWriteFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The store's folder is a plain file, so nothing can be saved under it.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    // No check follows construction; the failure is expected only from setValue.
    QtSettingsStore store(notAFolder);
    const Outcome saved = store.setValue(QStringLiteral("Zandrel_suiji"), QStringLiteral("Startup"),
                                         QStringLiteral("key"), QStringLiteral("1:2345"));
    QVERIFY(!saved.ok());
    QVERIFY(!saved.reason().isEmpty());
    Rng rng(1);
    // install_id_get must fail here too, since no identifier can be kept.
    QVERIFY(!install_id_get(store, at(2020, 2, 24, 13, 5, 6), rng).ok());
}

void TestInstallId::pingRequest_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("url");

    QTest::newRow("primary") << "http://www.example.com/suiji/"
                             << "2020224130506:4821"
                             << "http://www.example.com/suiji/login_dj.asp?id=2020224130506:4821";
    QTest::newRow("fallback") << "http://b.example.com/suiji/ch/"
                              << "1:0000"
                              << "http://b.example.com/suiji/ch/login_dj.asp?id=1:0000";
    // An empty identifier still yields the field name with nothing after it.
    QTest::newRow("no identifier") << "http://a/" << QString() << "http://a/login_dj.asp?id=";
}

void TestInstallId::pingRequest()
{
    QFETCH(QString, base);
    QFETCH(QString, id);
    QFETCH(QString, url);
    const HttpRequest request = usage_ping_request(base, id);
    QCOMPARE(request.method, QStringLiteral("POST"));
    QCOMPARE(request.url, url);
    QCOMPARE(request.body, QByteArray("id="));
    QCOMPARE(request.contentType, QByteArray(kFormContentType));
    // In every row the ping is a POST with the fixed "id=" body, the form content type and a 3000
    // ms limit.
    QCOMPARE(request.timeoutMs, 3000);
}

QTEST_GUILESS_MAIN(TestInstallId)
#include "test_install_id.moc"
