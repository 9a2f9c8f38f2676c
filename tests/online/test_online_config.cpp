// Which server bases a run uses: built-in, environment, command line.
#include "online/online_config.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// A data-driven test: QtTest calls resolve_data to build the named rows and then runs resolve once
// per row, with that row's values in the four columns declared below.
class TestOnlineConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolve_data();
    void resolve();
};

void TestOnlineConfig::resolve_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value entries
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("fallback");

    // Rows that expect the defaults compare against the same constants the resolver uses, so those
    // rows do not depend on what the defaults hold.
    const QString defPrimary = QLatin1String(kDefaultPrimaryBase);
    const QString defFallback = QLatin1String(kDefaultFallbackBase);
    // The first argument is taken as the program name and is never read as an option, so a list
    // holding only "qimora" carries no options.
    const QStringList noArgs{QStringLiteral("qimora")};

    QTest::newRow("built-in") << noArgs << QStringList() << defPrimary << defFallback;
    QTest::newRow("environment") << noArgs
                                 << QStringList{u"QIMORA_SERVER_PRIMARY=http://127.0.0.1:8000/"_s,
                                                u"QIMORA_SERVER_FALLBACK=http://127.0.0.1:8001/ch/"_s}
                                 << "http://127.0.0.1:8000/"
                                 << "http://127.0.0.1:8001/ch/";
    // Both option spellings are accepted, a separate value after the option or "=value" attached,
    // and either one beats the environment variable for the same base.
    QTest::newRow("command line beats environment")
        << QStringList{u"qimora"_s, u"--server-primary"_s, u"http://a/"_s, u"--server-fallback=http://b/ch/"_s}
        << QStringList{u"QIMORA_SERVER_PRIMARY=http://env/"_s, u"QIMORA_SERVER_FALLBACK=http://env2/"_s} << "http://a/"
        << "http://b/ch/";
    // Each base is resolved on its own: here the primary comes from the environment while the
    // fallback comes from the command line.
    QTest::newRow("one each way") << QStringList{u"qimora"_s, u"--server-fallback"_s, u"http://b/"_s}
                                  << QStringList{u"QIMORA_SERVER_PRIMARY=http://env/"_s} << "http://env/"
                                  << "http://b/";
    QTest::newRow("missing final slash added") << QStringList{u"qimora"_s, u"--server-primary=http://127.0.0.1:8000"_s}
                                               << QStringList() << "http://127.0.0.1:8000/" << defFallback;
    // Empty and all-blank values count as not given, including the two spaces in the fallback
    // variable, so both bases stay at their defaults.
    QTest::newRow("empty values ignored")
        << QStringList{u"qimora"_s, u"--server-primary="_s}
        << QStringList{u"QIMORA_SERVER_PRIMARY="_s, u"QIMORA_SERVER_FALLBACK=  "_s} << defPrimary << defFallback;
    QTest::newRow("last occurrence wins")
        << QStringList{u"qimora"_s, u"--server-primary"_s, u"http://1/"_s, u"--server-primary"_s, u"http://2/"_s}
        << QStringList() << "http://2/" << defFallback;
    // An option that ends the list has no value to take, so the default stays.
    QTest::newRow("option without value at the end")
        << QStringList{u"qimora"_s, u"--server-primary"_s} << QStringList() << defPrimary << defFallback;
    // The lone entry is the program name, so the option text in it is skipped.
    QTest::newRow("program name is not an option")
        << QStringList{u"--server-primary=http://x/"_s} << QStringList() << defPrimary << defFallback;
    // Unknown options such as "-platform" and their values are passed over without stopping the
    // scan or shifting which value belongs to "--server-primary".
    QTest::newRow("other options left alone")
        << QStringList{u"qimora"_s, u"-platform"_s, u"offscreen"_s, u"--server-primary"_s, u"http://p/"_s}
        << QStringList() << "http://p/" << defFallback;
}

void TestOnlineConfig::resolve()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, primary);
    QFETCH(QString, fallback);

    // A default-constructed QProcessEnvironment is empty, so the real process environment cannot
    // reach the result. section(u'=', 0, 0) takes the text before the first '=' and section(u'=',
    // 1) takes everything after it, so "QIMORA_SERVER_PRIMARY=" gives an empty value.
    QProcessEnvironment env;
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    const ServerBases bases = online_config_resolve(arguments, env);
    QCOMPARE(bases.primary, primary);
    QCOMPARE(bases.fallback, fallback);
}

QTEST_GUILESS_MAIN(TestOnlineConfig)
#include "test_online_config.moc"
